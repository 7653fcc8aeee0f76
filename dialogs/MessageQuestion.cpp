/*
 * Shows a question and turns the way the user leaves the box into one word. The public
 * constructors delegate to the protected one, which a derived box can call with its own object
 * name. Clicks, keys and the cancel path meet in repondre(), which keeps the word, has
 * ecrireReponse() write it and then closes the box. ecrireReponse() is virtual so that a derived
 * box can write more than the word.
 */
#include "MessageQuestion.h"

#include "EchangeMessage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>

namespace
{
const QColor kSarcelle(0, 128, 128);
} // namespace

MessageQuestion::MessageQuestion(QWidget *parent)
    : MessageQuestion(QStringLiteral("MessageQuestion"), nullptr, parent)
{
}

MessageQuestion::MessageQuestion(const QString &texte, QWidget *parent)
    : MessageQuestion(QStringLiteral("MessageQuestion"), &texte, parent)
{
}

// A null texte stands for "no question in memory"; the pointer is only used during construction,
// so the caller's string need not outlive it.
MessageQuestion::MessageQuestion(const QString &nom, const QString *texte, QWidget *parent)
    : BoiteMessage(nom, kSarcelle, parent)
{
    setWindowTitle(QStringLiteral("Message Question"));
    construire(texte);
}

void MessageQuestion::construire(const QString *texte)
{
    // The whole request is read before anything else can write to the file,
    // so an error report can never stand in for the question.
    const int erreur = lireTexteDemande(texte, m_texte);

    tailleTwips(4515);
    creerZoneTexte();

    m_oui = new QLabel(QStringLiteral("Oui"), this);
    m_oui->setObjectName(QStringLiteral("Command1"));
    m_oui->setGeometry(rectTwips(3000, 3885, 855, 540));
    m_non = new QLabel(QStringLiteral("Non"), this);
    m_non->setObjectName(QStringLiteral("Command2"));
    m_non->setGeometry(rectTwips(3780, 3885, 855, 525));
    ajouterBoutonTexte(m_oui);
    ajouterBoutonTexte(m_non);

    afficherTexteMessage(m_texte, true);

    m_erreurChargement = erreur;
}

void MessageQuestion::ecrireReponse(const QString &mot)
{
    EchangeMessage::ecrireTexte(mot);
}

void MessageQuestion::repondre(const QString &mot, bool parClic)
{
    // The first exit wins: a later one must not replace the word already written.
    if (sortieFaite())
        return;
    m_reponse = mot;
    // The word is written before the box closes, so that it is there for whoever waits for the
    // closing.
    ecrireReponse(mot);
    fermerBoite(parClic);
}

void MessageQuestion::sortieAnnulation()
{
    repondre(QStringLiteral("Annuler"), true);
}

bool MessageQuestion::touche(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A held Enter (repeat) never confirms: a question that would confirm
        // a deletion wants a fresh press.
        if (!e->isAutoRepeat())
            repondre(QStringLiteral("Oui"), false);
        // A repeated Enter is reported as handled too, although it gives no answer.
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        repondre(QStringLiteral("Annuler"), false);
        return true;
    }
    return false;
}

void MessageQuestion::clic(QWidget *w)
{
    if (w == m_oui)
        repondre(QStringLiteral("Oui"), true);
    else if (w == m_non)
        repondre(QStringLiteral("Non"), true);
    else if (w == m_fermer)
        repondre(QStringLiteral("Annuler"), true);
}
