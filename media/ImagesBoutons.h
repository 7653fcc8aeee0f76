#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// The designed pictures of the picture buttons, switches, ticks, handles and
// icons, drawn in one visual language. image() never returns a null pixmap:
// an unknown key gives a neutral rounded button captioned with the key.
//
// Keys and sizes in pixels (twips / 15); survol = the hover twin:
//   Toolbar of the speech area (75 x 75): "Parametres", "NouvelleBase",
//     "Sauvegarde" (backup, restore, import, export), "Minimiser", "Quitter"
//   Close and drag (24 x 24): "Fermer", "Deplacement"
//   Message-box buttons (96 x 36): "Oui", "Non", "Annuler", "Valider", "Ok"
//   Tick (24 x 24): "Coche" = ticked, "CocheVide" = not ticked
//   Switch (60 x 30): "Interrupteur" = on, "InterrupteurArret" = off
//   Arrows (40 x 40): "Precedent", "Suivant", "Haut", "Bas"
//   New-base panel (60 x 60): "OuiBase", "NonBase"
//   Drive icons (32 x 32): "LecteurDisquette", "LecteurDisque", "LecteurAmovible",
//     "LecteurOptique", "LecteurReseau"; "Dossier", "DossierOuvert", "Fichier"
//   Pointers (32 x 32): "PointeurMain", "PointeurAttente"
class ImagesBoutons
{
public:
    static QPixmap image(const QString &cle, bool survol = false);
    // The size of a key's picture (the neutral button's size for an unknown key).
    static QSize taille(const QString &cle);
    // Every designed key, for the contact sheet and the tests.
    static QStringList cles();
    static bool existe(const QString &cle);
};
