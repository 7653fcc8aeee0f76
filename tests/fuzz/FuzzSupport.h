#pragma once

#include "DossierProgramme.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// What every harness shares: Qt kept quiet (FuzzSupport.cpp: its warnings on
// bad input would drown libFuzzer's output) and a program folder of its own,
// emptied before each input.
namespace fuzz
{
inline QTemporaryDir &dossier()
{
    static QTemporaryDir d;
    return d;
}

// An empty program folder.
inline void viderDossier()
{
    static const bool defini = [] {
        DossierProgramme::definir(dossier().path());
        return true;
    }();
    Q_UNUSED(defini);
    QDir d(dossier().path());
    const QStringList noms = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &n : noms)
        d.remove(n);
}

inline QByteArray octets(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Writes `contenu` as a file of the program folder and gives its native path.
inline QString ecrire(const QString &nom, const QByteArray &contenu)
{
    const QString chemin = DossierProgramme::fichier(nom);
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenu);
    return chemin;
}
} // namespace fuzz
