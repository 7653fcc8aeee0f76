/*
 * Picks the sentence that ends a failed copy, from the error number and the state of the drive.
 * The first test that holds wins, so their order decides which cause the user reads.
 */
#include "TransfertErreur.h"

#include "ErreursSysteme.h"

QString TransfertErreur::texte(int numero, const Contexte &c)
{
    // A vanished folder outranks the number, since pulling a drive out can surface as a plain read
    // or write error. This return also leaves out the note about the previous copy.
    if (c.dossierDisparu || numero == ErreursSysteme::PeripheriqueNonDisponible)
        return retire();
    // The drive's flags count only when the job writes to it: PermissionRefusee on a
    // write-protected drive gives the protection text for a backup, but the permission text for a
    // restore.
    QString t;
    if (numero == ErreursSysteme::DisquePlein)
        t = plein();
    else if (c.versLecteur && c.optique)
        t = optique();
    else if (c.versLecteur && c.lectureSeule)
        t = QStringLiteral("L'opération a été interrompue, car le périphérique est protégé en écriture.");
    else if (numero == ErreursSysteme::AtteintParUnLien)
        t = QStringLiteral("L'opération a été interrompue, car le dossier de Zoubiko sur ce périphérique est un lien "
                           "vers un autre emplacement.");
    else if (numero == ErreursSysteme::SurUnAutreLecteur)
        t = QStringLiteral("L'opération a été interrompue, car le dossier de Zoubiko sur ce périphérique se trouve sur "
                           "un autre lecteur.");
    else if (numero == ErreursSysteme::PermissionRefusee || numero == ErreursSysteme::AutorisationObjetRefusee)
        // A read-only medium or a missing right that the mount table did not show.
        t = QStringLiteral("L'opération a été interrompue, car il est possible que tu n'aies pas la permission ")
            + (c.versLecteur ? QStringLiteral("d'écrire sur ce périphérique.")
                             : QStringLiteral("de copier ces fichiers."));
    else
        t = QStringLiteral("L'opération a été interrompue, car une erreur est survenue : ")
            + ErreursSysteme::texte(numero) + QLatin1Char('.');
    if (!c.precedente.isEmpty())
        t += QStringLiteral("\n\n") + c.precedente;
    return t;
}
