#include "LectureSon.h"

#include "DossierProgramme.h"
#include "Parametres.h"
#include "Pause.h"
#include "PeripheriqueMultimedia.h"
#include "Texte.h"

void LectureSon::jouer(PeripheriqueMultimedia &peripherique, const QString &fichier, const QString &type)
{
    peripherique.commande(QStringLiteral("Close"));
    peripherique.setTypeAppareil(type);
    peripherique.setNomFichier(fichier);
    peripherique.commande(QStringLiteral("Open"));
    peripherique.commande(QStringLiteral("Prev"));
    peripherique.commande(QStringLiteral("Play"));
}

void LectureSon::arreter(PeripheriqueMultimedia &peripherique)
{
    peripherique.commande(QStringLiteral("Close"));
}

bool LectureSon::permis(const Parametres &parametres, bool apresRecherche)
{
    const QLatin1String un("1");
    return parametres.couperTousLesSons != un && !(apresRecherche && parametres.pasDeSonApresReponse == un);
}

bool LectureSon::jouerSon(
    PeripheriqueMultimedia &peripherique, const QString &fichier, const Parametres &parametres, bool apresRecherche)
{
    if (!permis(parametres, apresRecherche))
        return false;
    const QString nom = Texte::sansBlancs(fichier);
    if (nom.isEmpty() || !DossierProgramme::estNomNu(nom))
        return false;
    jouer(peripherique, nom);
    Pause::laisserPasser();
    return true;
}
