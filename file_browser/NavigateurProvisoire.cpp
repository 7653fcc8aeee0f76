/*
 * Runs one modal Qt file dialog between reading a request and writing its answer. The request
 * supplies the start folder and the filter; the choice is converted to the Windows form before it
 * is written.
 */
#include "NavigateurProvisoire.h"

#include "CheminWindows.h"
#include "EchangeOuvrir.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

void NavigateurProvisoire::executer()
{
    const EchangeOuvrir::Requete requete = EchangeOuvrir::lireRequete();
    QString depart = CheminWindows::versNatif(requete.dossierDepart);
    // A missing or unusable start folder falls back to the home folder, so the dialog opens on a
    // real place.
    if (depart.isEmpty() || !QFileInfo(depart).isDir())
        depart = QDir::homePath();

    const bool images = requete.filtre.toLower() == QLatin1String("*.bmp");
    QFileDialog boite(QApplication::activeWindow(),
        images ? QStringLiteral("Ouvrir un fichier image") : QStringLiteral("Ouvrir un fichier"), depart);
    boite.setOption(QFileDialog::DontUseNativeDialog);
    boite.setFileMode(QFileDialog::ExistingFile);
    boite.setAcceptMode(QFileDialog::AcceptOpen);
    if (images)
        boite.setNameFilter(QStringLiteral("Images (*.bmp *.jpg *.gif *.wmf *.emf *.ico *.iim)"));
    else if (!requete.filtre.isEmpty())
        boite.setNameFilter(requete.filtre);

    EchangeOuvrir::Reponse reponse;
    if (boite.exec() == QDialog::Accepted && !boite.selectedFiles().isEmpty()) {
        const QFileInfo choisi(boite.selectedFiles().constFirst());
        const QString dossier = CheminWindows::depuisNatif(choisi.absolutePath());
        // A folder without a Windows form leaves both fields untouched, so a file name is never
        // sent without its folder.
        if (!dossier.isEmpty()) {
            reponse.fichier = choisi.fileName();
            reponse.dossier = dossier;
        }
    }
    // Written after a cancel too, with the answer as it was constructed.
    EchangeOuvrir::ecrireReponse(reponse);
}
