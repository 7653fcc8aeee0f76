#pragma once

#include <QList>
#include <QString>

// One of the five answers to "which Windows is installed": what is recorded
// in "SystèmeStart.osc" and the box that asks to confirm it.
struct ChoixSysteme {
    enum Systeme { XP, Vista, Seven, Windows8, Windows10 };

    Systeme systeme;
    QString nom; // record 1
    QString code; // record 2, compared exactly
    int style; // of the system message box
    QString titre;
    QString texte;

    static const ChoixSysteme &de(Systeme s);
    static const QList<ChoixSysteme> &tous();
    // The codes whose font guide shows the five-step panel ("XP", "Vista").
    static bool guideEnCinqEtapes(const QString &code);
};
