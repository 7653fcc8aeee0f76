#pragma once

#include <QString>

// The text that ends an interrupted copy job, chosen by the error number of
// the failed step and by what the job found on the drive afterwards.
class TransfertErreur
{
public:
    static QString plein()
    {
        return QStringLiteral("L'opération a été interrompue, car le périphérique de destination est plein.");
    }
    static QString optique()
    {
        return QStringLiteral(
            "L'opération a été interrompue, car les données ne peuvent être copiées sur un lecteur optique.");
    }
    // The chosen drive was gone, or another mount had taken its place, when
    // the job began: nothing was touched.
    static QString perdu() { return QStringLiteral("Le périphérique n'est plus disponible."); }
    static QString retire()
    {
        return QStringLiteral("L'opération a été interrompue, car le périphérique a certainement été retiré. Les "
                              "fichiers ne sont pas tous copiés.");
    }

    struct Contexte {
        bool versLecteur = false; // the job writes to the drive (backup, export)
        bool optique = false; // that drive is an optical disc
        bool lectureSeule = false; // that drive is write-protected
        bool dossierDisparu = false; // the drive or the job's folder on it is gone
        QString precedente; // said after the text when the previous copy on the drive is kept
    };
    static QString texte(int numero, const Contexte &contexte);
};
