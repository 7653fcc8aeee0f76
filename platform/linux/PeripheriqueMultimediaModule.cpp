/*
 * Relays the commands of a multimedia device to a player taken from a separately loaded module.
 * charger makes one attempt at loading it; after that either m_lecteur exists and receives the
 * commands, or it stays null and m_ouvert and m_enLecture follow the same sequence in silence.
 * Both ways finish with the fin signal.
 */
#include "PeripheriqueMultimediaModule.h"

#include "CheminWindows.h"
#include "DossierProgramme.h"
#include "LecteurModule.h"
#include "ModuleProgramme.h"

#include <QTimer>

PeripheriqueMultimedia *PeripheriqueMultimedia::creerReel(QObject *parent)
{
    return new PeripheriqueMultimediaModule(parent);
}

PeripheriqueMultimediaModule::PeripheriqueMultimediaModule(QObject *parent)
    : PeripheriqueMultimedia(parent)
{
}

// Defined here, where LecteurModule is a complete type, as the unique_ptr needs to delete it.
PeripheriqueMultimediaModule::~PeripheriqueMultimediaModule() = default;

void PeripheriqueMultimediaModule::charger()
{
    if (m_charge)
        return;
    // Set before the attempt, so a module that fails to load is not tried again at every "Play".
    m_charge = true;
    // QtMultimedia and the libraries it brings weigh on every start of the
    // program: they are loaded at the first sound.
    const auto creer = reinterpret_cast<LecteurModule::Fabrique>(
        ModuleProgramme::entree(LecteurModule::Fichier, LecteurModule::Entree));
    if (!creer)
        return;
    m_lecteur.reset(creer());
    if (m_lecteur)
        m_lecteur->surFin([this] { emit fin(); });
}

QString PeripheriqueMultimediaModule::cheminNatif() const
{
    if (m_fichier.isEmpty())
        return {};
    if (CheminWindows::estCheminWindows(m_fichier))
        return CheminWindows::versNatif(m_fichier);
    if (DossierProgramme::estNomNu(m_fichier))
        return DossierProgramme::fichier(m_fichier);
    return m_fichier;
}

void PeripheriqueMultimediaModule::commande(const QString &commande)
{
    if (commande == QLatin1String("Open") || commande == QLatin1String("Play"))
        charger();
    if (m_lecteur) {
        if (commande == QLatin1String("Open"))
            m_lecteur->ouvrir(m_type, cheminNatif());
        else if (commande == QLatin1String("Prev"))
            m_lecteur->rembobiner();
        else if (commande == QLatin1String("Play"))
            m_lecteur->jouer();
        else if (commande == QLatin1String("Close"))
            m_lecteur->fermer();
        return;
    }
    // No module: silence, the end at once, as without a sound device.
    if (commande == QLatin1String("Open")) {
        m_ouvert = true;
        m_enLecture = false;
    } else if (commande == QLatin1String("Play") && m_ouvert) {
        m_enLecture = true;
        // Queued, so that fin comes after commande has returned; a "Close" in between clears
        // m_enLecture and terminer then emits nothing.
        QTimer::singleShot(0, this, [this] { terminer(); });
    } else if (commande == QLatin1String("Close")) {
        m_ouvert = false;
        m_enLecture = false;
    }
}

void PeripheriqueMultimediaModule::terminer()
{
    if (!m_enLecture)
        return;
    m_enLecture = false;
    emit fin();
}
