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
//   Frame pictures of the boxes and dialogs (40 x 40): "Fermer", "Deplacement",
//     "Aide", "Ok"
//   Text buttons (96 x 36): "Oui", "Non", "Annuler", "Valider"
//   Tick (24 x 24): "Coche" = ticked, "CocheVide" = not ticked
//   Switch (60 x 30): "Interrupteur" = on, "InterrupteurArret" = off
//   Arrows (40 x 40): "Precedent", "Suivant", "Haut", "Bas", "EtapeSuivante"
//   Panel buttons (40 x 40): "Liste", "ListeQuestions", "ListeLiens", "Agrandir",
//     "Reduire", "Imprimer", "ReglageImprimante", "Supprimer", "Renommer",
//     "Enregistrer", "Recommencer", "RechercheFichiers", "VuePlus", "VueMoins"
//   Zoom and count buttons (35 x 35): "Plus", "Moins"
//   New-base panel (60 x 60): "OuiBase", "NonBase"
//   Drive icons (16 x 16): "LecteurDisque", "LecteurAmovible", "LecteurOptique",
//     "LecteurOptiqueEcriture", "LecteurDisquette", "LecteurReseau",
//     "LecteurReseauAbsent"; "Dossier", "DossierOuvert", "Fichier", "MenuDossier"
//   File browser: "DossierParent" (16 x 14), "RetourLecteurC" (30 x 30),
//     "Lecture", "Arret" (32 x 32), "IconeSon", "IconeVideo", "IconeMidi" (32 x 32)
//   Picture viewer: "BarreImage" (129 x 35; previous, next, document, close at
//     x 11, 40, 69, 98, each 20 x 21 from y 7), "BarreImageCourte" (69 x 35;
//     document, close), "BarreDiaporama" (100 x 35; play, pause, stop),
//     "PauseDiaporama" (29 x 35)
//   Pointers (32 x 32): "PointeurMain", "PointeurAttente"
//   Face overlays: "Paupieres" (301 x 83, closed eyes, at 66, 104 of the face),
//     "BoucheSommeil" (195 x 93, sleeping mouth, at 128, 264 of the face)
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
