#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

// Zoubiko's face, drawn at the size the speech area shows it (440 x 420),
// and the two overlays that lie over it: closed eyes (blink and sleep) and
// the small sleeping mouth with its snore letters. Every expression keeps
// its eyes and mouth inside the overlays' rectangles, so the overlays cover
// them whatever face shows.
class DessinVisage
{
public:
    enum class Expression { Content, Determine, Emotion, Fache, Joie, Neutre, Original, PetitSourire, Surpris, Triste };
    static constexpr int Nombre = 10;
    static constexpr int Largeur = 440;
    static constexpr int Hauteur = 420;

    static QImage visage(Expression e);
    // The file name of an expression, as the face table names it.
    static QString fichier(Expression e);

    static QImage paupieres(); // 301 x 83
    static QImage boucheSommeil(); // 195 x 93
    static QPoint positionPaupieres() { return { 66, 104 }; }
    static QPoint positionBoucheSommeil() { return { 128, 264 }; }
};
