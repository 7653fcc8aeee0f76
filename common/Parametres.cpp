/*
 * Loads and saves the five settings as fixed-length text records of one file. The two directions
 * share nothing but that file and the record order, so a setting must keep the same number in
 * both. Loading goes record by record through RecordFile, while saving rebuilds the content in
 * memory and replaces the file in one step.
 */
#include "Parametres.h"

#include "DossierProgramme.h"
#include "FichierOrdinaire.h"
#include "RecordFile.h"

#include <QFile>
#include <QSaveFile>

Parametres Parametres::lire(bool avecDecorParDefaut)
{
    RecordFile f(DossierProgramme::fichier(nomFichier()), Longueur);
    Parametres p;
    p.pasDeSonApresReponse = f.readText(1);
    p.couperTousLesSons = f.readText(2);
    p.decor = f.readText(3);
    p.bullesAide = f.readText(4);
    p.imagesDoublon = f.readText(5);
    if (avecDecorParDefaut && p.decor.isEmpty())
        p.decor = decorParDefaut();
    return p;
}

bool Parametres::ecrire(QString *erreur) const
{
    const QString path = DossierProgramme::fichier(nomFichier());
    QByteArray content;
    {
        // What follows the five records is kept; anything but a regular file holds nothing.
        QFile old(path);
        if (FichierOrdinaire::ouvrir(old, QIODevice::ReadOnly) == 0)
            content = old.readAll();
    }
    const QString values[5] = { pasDeSonApresReponse, couperTousLesSons, decor, bullesAide, imagesDoublon };
    // A 700-byte file gets 1800 zero bytes here, so the replacements below stay inside the
    // content.
    if (content.size() < 5 * Longueur)
        content.append(QByteArray(5 * Longueur - content.size(), '\0'));
    for (int i = 0; i < 5; ++i) {
        QByteArray record;
        if (!RecordFile::encodeText(values[i], Longueur, record)) {
            if (erreur)
                *erreur = QStringLiteral("Texte non représentable");
            return false;
        }
        content.replace(i * Longueur, Longueur, record);
    }
    // Until commit succeeds the settings file keeps its old content, so a failed write loses
    // nothing.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit()) {
        if (erreur)
            *erreur = out.errorString();
        return false;
    }
    return true;
}
