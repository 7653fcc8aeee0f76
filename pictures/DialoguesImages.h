#pragma once

#include <QString>

#include <functional>

// Caller side of the picture viewer, the picture print dialog and the printer
// choice: each call writes the dialog's request file and shows it modally.
class DialoguesImages
{
public:
    // Names given to a test repondeur.
    static QString visionneuse() { return QStringLiteral("ImageAgrandie"); }
    static QString impressionImage() { return QStringLiteral("ImprimerAlbumInterface"); }
    static QString choixImprimante() { return QStringLiteral("DirectPrint"); }

    // The picture full screen: "Fichier images.tmp" holds the one path,
    // "ImageAgrandie.tmp" path, "Max", "", "1". Nothing is read back.
    static void agrandir(const QString &chemin);

    // "PathPhotoInterface.fch": path, then the display name with its
    // four-character extension. The dialog picks its printer and prints.
    static void imprimerImage(const QString &chemin, const QString &nom);

    // Empties "DirectPrint.tmp", shows the printer choice, then true when it
    // answered "Ok": the chosen printer is then ImprimanteCourante.
    static bool choisirImprimante();

    // Test double: instead of showing a dialog, the repondeur gets its name
    // and answers through the exchange files. nullptr restores the dialogs.
    static void remplacer(std::function<void(const QString &dialogue)> repondeur);
};
