/*
 * Turns each request of the program into one modal box and one return value. The usual path writes
 * the request to an exchange file, lets afficher() build and run the box by name, then reads the
 * answer from that file. If the write fails, the box gets its request in memory and is asked for
 * its answer directly. An answerer set through remplacer() replaces the boxes and keeps calls on
 * the file path even after a failed write. The answerer and the chosen parent are static state
 * shared by the calls.
 */
#include "Dialogues.h"

#include "CocheNePlusAfficher.h"
#include "EchangeChoix.h"
#include "EchangeMessage.h"
#include "ErreursSysteme.h"
#include "FichierNpa.h"
#include "MessageCritique.h"
#include "MessageInformation.h"
#include "MessageInformationNpa.h"
#include "MessageMultiQuestion.h"
#include "MessageQuestion.h"
#include "MessageQuestionNpa.h"
#include "MessageValidation.h"
#include "RequeteValidation.h"
#include "Texte.h"

#include <QApplication>
#include <QPointer>

#include <memory>

namespace
{

// Returned by reference so that remplacer() can assign through it; the static is built on first
// use, so callers do not depend on start-up order.
std::function<void(const QString &)> &repondeur()
{
    static std::function<void(const QString &)> r;
    return r;
}

// The QPointer turns null when the chosen window is destroyed, and parentDesBoites() then falls
// back to the active window instead of using a dead pointer.
QPointer<QWidget> &parentChoisi()
{
    static QPointer<QWidget> p;
    return p;
}

QWidget *parentDesBoites()
{
    if (parentChoisi())
        return parentChoisi();
    return QApplication::activeWindow();
}

// Shows a box modally; after a click exit (and Enter in the one-button boxes)
// pending events run once before the caller goes on.
void montrer(BoiteMessage &boite)
{
    boite.exec();
    if (boite.sortieParClic())
        QCoreApplication::processEvents();
}

// The caller owns the box. An unknown name gives nullptr, on which afficher() returns without
// showing anything.
BoiteMessage *creer(const QString &nom, QWidget *parent)
{
    if (nom == QLatin1String("MessageInformation"))
        return new MessageInformation(parent);
    if (nom == QLatin1String("MessageCritique"))
        return new MessageCritique(parent);
    if (nom == QLatin1String("MessageInformationNpa"))
        return new MessageInformationNpa(parent);
    if (nom == QLatin1String("MessageQuestion"))
        return new MessageQuestion(parent);
    if (nom == QLatin1String("MessageQuestionNpa"))
        return new MessageQuestionNpa(parent);
    if (nom == QLatin1String("MessageValidation"))
        return new MessageValidation(parent);
    if (nom == QLatin1String("MessageMultiQuestion"))
        return new MessageMultiQuestion(parent);
    return nullptr;
}

// A box held in memory, for when "Message.tmp" cannot be written: the user
// still sees it and the answer comes from the box itself.
template <typename Boite, typename Requete> std::unique_ptr<Boite> montrerEnMemoire(const Requete &r)
{
    // The box is handed back still alive after it closes, because the answer and the tick are read
    // from its members.
    auto boite = std::make_unique<Boite>(r, parentDesBoites());
    montrer(*boite);
    return boite;
}

bool estMotReponse(const QString &mot)
{
    return mot == QLatin1String("Oui") || mot == QLatin1String("Non") || mot == QLatin1String("Annuler");
}

} // namespace

void Dialogues::afficher(const QString &nomBoite)
{
    if (repondeur()) {
        repondeur()(nomBoite);
        return;
    }
    // The one-button boxes read their request while being built, so the error report below can
    // write its own text to "Message.tmp" without changing what they show. The nesting ends there:
    // the critical box leaves erreurChargement() at 0.
    std::unique_ptr<BoiteMessage> boite(creer(nomBoite, parentDesBoites()));
    if (!boite)
        return;
    // A box that could not read its request says so as it loads, before it shows.
    if (boite->erreurChargement())
        rapportErreurNumero(boite->erreurChargement());
    montrer(*boite);
}

void Dialogues::information(const QString &texte)
{
    // The write comes first in the test so that it is tried even when an answerer is set; the
    // answerer finds the text in the file.
    if (EchangeMessage::ecrireTexte(texte) || repondeur())
        afficher(QStringLiteral("MessageInformation"));
    else
        montrerEnMemoire<MessageInformation>(texte);
}

void Dialogues::critique(const QString &texte)
{
    if (EchangeMessage::ecrireTexte(texte) || repondeur())
        afficher(QStringLiteral("MessageCritique"));
    else
        montrerEnMemoire<MessageCritique>(texte);
}

QString Dialogues::question(const QString &texte)
{
    if (!EchangeMessage::ecrireTexte(texte) && !repondeur())
        return montrerEnMemoire<MessageQuestion>(texte)->reponse();
    afficher(QStringLiteral("MessageQuestion"));
    return EchangeMessage::lireTexte();
}

bool Dialogues::questionOui(const QString &texte)
{
    return question(texte) == QLatin1String("Oui");
}

bool Dialogues::questionNpa(const QString &cle, const QString &texte)
{
    // A question already switched off counts as "Oui" without a box or a write.
    if (FichierNpa::nePlusDemander(cle))
        return true;
    QString mot;
    bool coche = false;
    if (!EchangeMessage::ecrireTexte(texte) && !repondeur()) {
        auto boite = montrerEnMemoire<MessageQuestionNpa>(texte);
        mot = boite->reponse();
        coche = boite->coche()->cochee();
    } else {
        afficher(QStringLiteral("MessageQuestionNpa"));
        const EchangeMessage::Reponse r = EchangeMessage::lireReponse();
        // If no box answered, this record still holds the question's own text, which
        // estMotReponse() rejects, so no tick is stored for it.
        mot = r.reponse;
        // The tick counts only beside an answer of this box, never a left-over.
        coche = estMotReponse(mot) && Texte::valeurNumerique(r.texte) == 1;
    }
    // Runs on both paths, so events are also processed after a key exit, for which montrer() does
    // not do it.
    QCoreApplication::processEvents();
    if (coche)
        FichierNpa::marquer(cle);
    // The tick and the answer are independent: "Non" with the tick on stores the key and still
    // returns false.
    return mot == QLatin1String("Oui");
}

bool Dialogues::informationNpa(const QString &texte)
{
    if (!EchangeMessage::ecrireTexte(texte) && !repondeur()) {
        auto boite = montrerEnMemoire<MessageInformationNpa>(texte);
        // Both tests are needed: a box ticked and then left with Escape has cochee() true but
        // okChoisi() false.
        return boite->okChoisi() && boite->coche()->cochee();
    }
    afficher(QStringLiteral("MessageInformationNpa"));
    // Only Ok writes the tick; any other exit leaves the message there.
    const QString r = EchangeMessage::lireTexte();
    return r == QLatin1String("1");
}

bool Dialogues::validation(const QString &codeEtInvite, QString &saisi, const QString &texteInitial, bool majuscule)
{
    const EchangeMessage::Requete requete { codeEtInvite, texteInitial, majuscule ? QString() : QStringLiteral("Non") };
    EchangeMessage::Reponse r;
    // For a password without an answerer, the first half of the test below is already true, so
    // ecrireRequete() is never called. With an answerer the request is written, and a failed write
    // is ignored.
    const bool motDePasse = estDemandeMotDePasse(codeEtInvite);
    // A typed password never goes through the file: the box keeps it in memory.
    if ((motDePasse && !repondeur()) || (!EchangeMessage::ecrireRequete(requete) && !repondeur())) {
        r = montrerEnMemoire<MessageValidation>(requete)->reponse();
    } else {
        afficher(QStringLiteral("MessageValidation"));
        // Read before the password is blanked below, since r.texte comes from the same record.
        r = EchangeMessage::lireReponse();
        // The scripted answerer writes it there: it does not stay.
        if (motDePasse)
            EchangeMessage::effacerTexteSaisi();
    }
    if (r.reponse == QLatin1String("Valider")) {
        saisi = r.texte;
        return true;
    }
    // Every answer but "Valider" empties saisi, so a value the caller had in it does not survive a
    // cancel.
    saisi.clear();
    return false;
}

int Dialogues::choix(const QStringList &choix, const QString &intitule)
{
    QString r;
    if (!EchangeChoix::ecrireRequete(choix, intitule) && !repondeur()) {
        r = montrerEnMemoire<MessageMultiQuestion>(choix)->reponse();
    } else {
        afficher(QStringLiteral("MessageMultiQuestion"));
        r = EchangeChoix::lireReponse();
    }
    // With the choices "A", "" and "C", n = 3 is returned as it is, while n = 2 falls on a blank
    // and n = 5 past the end, where value() gives an empty string; both return 0.
    const int n = EchangeChoix::numeroChoisi(r);
    // Only a choice that was offered counts.
    return n && !Texte::sansBlancs(choix.value(n - 1)).isEmpty() ? n : 0;
}

void Dialogues::rapportErreur(const QString &texteSysteme, bool parInformation)
{
    const QString texte = texteSysteme + QLatin1Char('.');
    if (parInformation)
        information(texte);
    else
        critique(texte);
}

void Dialogues::rapportErreurNumero(int numero, bool parInformation)
{
    rapportErreur(ErreursSysteme::texte(numero), parInformation);
}

void Dialogues::remplacer(std::function<void(const QString &nomBoite)> r)
{
    repondeur() = std::move(r);
}

bool Dialogues::remplace()
{
    return bool(repondeur());
}

bool Dialogues::estDemandeMotDePasse(const QString &codeEtInvite)
{
    return RequeteValidation::estMotDePasse(codeEtInvite);
}

void Dialogues::definirParent(QWidget *parent)
{
    // Ownership stays with the caller; nullptr brings back the active window as parent.
    parentChoisi() = parent;
}
