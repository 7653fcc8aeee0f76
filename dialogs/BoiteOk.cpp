#include "BoiteOk.h"

#include "CocheNePlusAfficher.h"
#include "EchangeMessage.h"
#include "ImagesBoites.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace
{
QString nomDe(BoiteOk::Genre g)
{
    switch (g) {
    case BoiteOk::Genre::Critique:
        return QStringLiteral("MessageCritique");
    case BoiteOk::Genre::InformationNpa:
        return QStringLiteral("MessageInformationNpa");
    default:
        return QStringLiteral("MessageInformation");
    }
}
QColor couleurDe(BoiteOk::Genre g)
{
    return g == BoiteOk::Genre::Critique ? QColor(200, 141, 0) : QColor(33, 147, 169);
}
} // namespace

BoiteOk::BoiteOk(Genre genre, const QString *texte, QWidget *parent)
    : BoiteMessage(nomDe(genre), couleurDe(genre), parent)
    , m_genre(genre)
{
    setWindowTitle(
        genre == Genre::Critique ? QStringLiteral("Message Critique") : QStringLiteral("Message Information"));
    // The request first, whole, before anything else can write to the file.
    const int erreur = lireTexteDemande(texte, m_texte);

    tailleTwips(4515);
    creerZoneTexte();
    if (genre == Genre::Critique)
        m_label->setText(QStringLiteral("Atttention"));

    m_ok = new QLabel(this);
    m_ok->setObjectName(QStringLiteral("Image2"));
    m_ok->setPixmap(imageOk(false));
    // The designed 40-pixel place at 3975, 3825 holds a wider picture: it keeps
    // the place's right edge and vertical centre.
    const QRect place = rectTwips(3975, 3825, 600, 600);
    const QSize t = m_ok->pixmap().size();
    m_ok->setGeometry(place.right() + 1 - t.width(), place.center().y() - t.height() / 2 + 1, t.width(), t.height());
    rendreCliquable(m_ok);

    if (genre == Genre::Information) {
        m_puits = new QLineEdit(this);
        m_puits->setObjectName(QStringLiteral("Text2"));
        m_puits->setGeometry(width() + 40, 0, 20, 20); // beyond the visible edge
    }
    if (genre == Genre::InformationNpa) {
        m_coche = new CocheNePlusAfficher(this);
        rendreCliquable(m_coche->image());
        rendreCliquable(m_coche->legende());
        rendreCliquable(m_label); // a click on the message puts the pictures back
        m_label->setCursor(Qt::ArrowCursor);
    }

    afficherTexteMessage(m_texte, false);

    // The warning box passes over an error of its own loading: it is the box
    // every report goes through, so no second box is shown.
    if (genre != Genre::Critique)
        m_erreurChargement = erreur;
}

QPixmap BoiteOk::imageOk(bool survol) const
{
    return ImagesBoites::image(QStringLiteral("Ok"), survol);
}

bool BoiteOk::event(QEvent *e)
{
    // Information box: once active, the keys end in a box nobody reads.
    if (e->type() == QEvent::WindowActivate && m_puits)
        m_puits->setFocus();
    return BoiteMessage::event(e);
}

void BoiteOk::sortieOk(bool parClic)
{
    if (sortieFaite())
        return;
    m_okChoisi = true;
    if (m_genre == Genre::InformationNpa)
        EchangeMessage::ecrireTexte(m_coche->texte());
    fermerBoite(parClic);
}

void BoiteOk::sortieAnnulation()
{
    fermerBoite(true);
}

bool BoiteOk::touche(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter is an exit that writes nothing, also in the ticked box.
        fermerBoite(true);
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        fermerBoite(false);
        return true;
    }
    return false;
}

void BoiteOk::imagesNormales()
{
    BoiteMessage::imagesNormales();
    m_ok->setPixmap(imageOk(false));
}

void BoiteOk::survol(QWidget *sous)
{
    if (sous == m_ok) {
        m_ok->setPixmap(imageOk(true));
        return;
    }
    if (sous == m_label && m_genre == Genre::InformationNpa)
        return; // there the click on the message does it
    if (sous == m_texteLong) {
        if (m_genre != Genre::Critique)
            imagesNormales();
        return;
    }
    if (sous == this || sous == m_label) {
        imagesNormales();
        return;
    }
    BoiteMessage::survol(sous);
}

void BoiteOk::clic(QWidget *w)
{
    if (w == m_ok)
        sortieOk(true);
    else if (w == m_fermer)
        fermerBoite(true);
    else if (m_coche && (w == m_coche->image() || w == m_coche->legende()))
        m_coche->basculer();
    else if (w == m_label)
        imagesNormales();
}
