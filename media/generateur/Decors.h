#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The ten background scenes of the main window, drawn at its size.
class Decors
{
public:
    static constexpr int Largeur = 493;
    static constexpr int Hauteur = 842;
    static QStringList fichiers();
    static QImage dessiner(const QString &fichier);
};
