#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtTest>

// Looks for a typed password in clear in every file under a folder
// (subfolders and exchange files included, links not followed), as the
// program could have written it: Windows-1252, Latin-1, UTF-8 or UTF-16LE,
// blanks at either end left out as the program drops them.

// The files that already hold it, with their bytes: a fixture that stores an
// old plain password, noted before the program runs.
QHash<QString, QByteArray> fichiersAvecMotDePasse(const QString &dossier, const QString &motDePasse);
// The first file that holds it, "" when none does. A file of `deja` that still
// has exactly the bytes noted there is not counted.
QString motDePasseEnClair(
    const QString &dossier, const QString &motDePasse, const QHash<QString, QByteArray> &deja = {});

// Fails the running test, naming the file, when the program wrote the
// password somewhere under the folder.
#define ZK_AUCUN_MOT_DE_PASSE_EN_CLAIR(dossier, ...)                                                                   \
    do {                                                                                                               \
        const QString zkFichier = motDePasseEnClair(dossier, __VA_ARGS__);                                             \
        QVERIFY2(zkFichier.isEmpty(), qPrintable(QStringLiteral("password in clear in ") + zkFichier));                \
    } while (false)
