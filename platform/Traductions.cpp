/*
 * Loads Qt's French catalogue from Qt's own translations folder and installs it on the
 * application, which owns the translator as its parent.
 */
#include "Traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool Traductions::chargerFrancais(QCoreApplication &application)
{
    // "qt_fr" gathers the catalogues of every Qt module (qtbase, qtmultimedia...).
    auto *traducteur = new QTranslator(&application);
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!traducteur->load(
            QLocale(QLocale::French, QLocale::France), QStringLiteral("qt"), QStringLiteral("_"), dossier)) {
        // Otherwise the unused translator would live on as the application's child.
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}
