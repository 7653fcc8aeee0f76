/*
 * Turns failures of the system into one small set of numbers, and each number into a French
 * sentence. Two translators feed that set: depuisErrno() starts from an errno, depuisFichier()
 * from the error state of a Qt file object. ouverture() tries a real open and hands a failed file
 * to the second, so its result can go straight to texte(). Throughout, 0 means no error and gives
 * an empty text.
 */
#include "ErreursSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

// Only 0 gives an empty string: a number without a case of its own gets the general sentence of
// the default, so an unknown error still shows something. The bare numbers among the cases have no
// enumerator in Numero, yet have their text here.
QString ErreursSysteme::texte(int numero)
{
    switch (numero) {
    case 0:
        return QString();
    case 5:
        return QStringLiteral("Argument ou appel de procédure incorrect");
    case 6:
        return QStringLiteral("Dépassement de capacité");
    case 7:
        return QStringLiteral("Mémoire insuffisante");
    case 9:
        return QStringLiteral("L'indice n'appartient pas à la sélection");
    case 11:
        return QStringLiteral("Division par zéro");
    case 13:
        return QStringLiteral("Type incompatible");
    case 52:
        return QStringLiteral("Nom ou numéro de fichier incorrect");
    case 53:
        return QStringLiteral("Fichier introuvable");
    case 54:
        return QStringLiteral("Mode d'accès au fichier incorrect");
    case 55:
        return QStringLiteral("Fichier déjà ouvert");
    case 57:
        return QStringLiteral("Erreur d'entrée/sortie de périphérique");
    case 58:
        return QStringLiteral("Ce fichier existe déjà");
    case 59:
        return QStringLiteral("Longueur d'enregistrement incorrecte");
    case 61:
        return QStringLiteral("Disque plein");
    case 62:
        return QStringLiteral("L'entrée dépasse la fin de fichier");
    case 63:
        return QStringLiteral("Numéro d'enregistrement incorrect");
    case 67:
        return QStringLiteral("Trop de fichiers");
    case 68:
        return QStringLiteral("Périphérique non disponible");
    case 70:
        return QStringLiteral("Permission refusée");
    case 71:
        return QStringLiteral("Disque non prêt");
    case 74:
        return QStringLiteral("Impossible de renommer avec un lecteur différent");
    case 75:
        return QStringLiteral("Erreur d'accès au chemin/fichier");
    case 76:
        return QStringLiteral("Chemin d'accès introuvable");
    case 419:
        return QStringLiteral("Autorisation d'utiliser l'objet refusée");
    case 481:
        return QStringLiteral("Image incorrecte");
    case AtteintParUnLien:
        return QStringLiteral("Chemin d'accès passant par un lien");
    case SurUnAutreLecteur:
        return QStringLiteral("Chemin d'accès passant par un autre lecteur");
    default:
        return QStringLiteral("Erreur définie par l'application ou par l'objet");
    }
}

// surDossier changes the number for some codes only: ENOENT gives 76 for a folder and 53 for a
// file, EEXIST 75 or 58, EACCES 419 or 70. A code that is not listed ends as 57, so a nonzero
// errno does not come back as 0.
int ErreursSysteme::depuisErrno(int err, bool surDossier)
{
    switch (err) {
    case 0:
        return Aucune;
    case ENOENT:
        return surDossier ? CheminIntrouvable : FichierIntrouvable;
    case ENOTDIR:
        return CheminIntrouvable;
    case EEXIST:
        return surDossier ? AccesCheminFichier : FichierExisteDeja;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DisquePlein;
    case EACCES:
    case EPERM:
        return surDossier ? AutorisationObjetRefusee : PermissionRefusee;
    case EROFS:
        // A write-protected medium refuses every change, as a missing right does.
        return PermissionRefusee;
    // The name was found but its state forbids the act: in use, being executed, a folder that is
    // not empty, a folder where a file was wanted, a loop of links.
    case EBUSY:
    case ETXTBSY:
    case ENOTEMPTY:
    case EISDIR:
    case ELOOP:
        return AccesCheminFichier;
    case EXDEV:
        return RenommerAutreLecteur;
    case EMFILE:
    case ENFILE:
        return TropDeFichiers;
    case ENAMETOOLONG:
    case EINVAL:
        return NomFichierIncorrect;
    case ENOMEM:
        return MemoireInsuffisante;
    // A device that is gone and a network share whose server no longer answers are the same thing
    // to the user.
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ESHUTDOWN:
    case ETIMEDOUT:
        return PeripheriqueNonDisponible;
    case EIO:
    default:
        return ErreurEntreeSortie;
    }
}

// Qt's error kinds are coarser than errno, so an open error is narrowed by looking at the disk
// again. That look comes after the failure and describes the disk as it is by then.
int ErreursSysteme::depuisFichier(const QFileDevice &fichier)
{
    switch (fichier.error()) {
    case QFileDevice::NoError:
        return Aucune;
    case QFileDevice::ResourceError:
    case QFileDevice::ResizeError:
        return DisquePlein; // Qt reports ENOSPC so
    case QFileDevice::PermissionsError:
        return PermissionRefusee;
    case QFileDevice::OpenError: {
        const QFileInfo info(fichier.fileName());
        // The folder is tested before the file, since a file in a missing folder is missing too:
        // "/a/b.txt" without "/a" must give 76, not 53.
        if (!info.absoluteDir().exists())
            return CheminIntrouvable;
        if (!info.exists())
            return FichierIntrouvable;
        return AccesCheminFichier;
    }
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
        return AccesCheminFichier;
    default:
        return ErreurEntreeSortie;
    }
}

int ErreursSysteme::ouverture(const QString &chemin)
{
    QFile f(chemin);
    // ReadWrite does not truncate, so an existing file keeps its content. The file is closed again
    // when f goes out of scope.
    if (f.open(QIODevice::ReadWrite))
        return Aucune;
    const int n = depuisFichier(f);
    // The open has failed by now, so a file that reports no error must still not be answered with
    // 0.
    return n ? n : int(AccesCheminFichier);
}
