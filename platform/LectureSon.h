#pragma once

#include <QString>

class PeripheriqueMultimedia;
struct Parametres;

// How a window plays a file on its hidden multimedia device: always the same
// command sequence, so that a sound still playing stops before the next one
// starts; and the sound switches of the settings for the program's own sounds.
class LectureSon
{
public:
    static QString audio() { return QStringLiteral("WaveAudio"); }
    static QString midi() { return QStringLiteral("Sequencer"); }
    static QString video() { return QStringLiteral("AVIVideo"); }

    // "Close", the device type, the file, "Open", "Prev", "Play". The device
    // tells the end through its fin() signal.
    static void jouer(PeripheriqueMultimedia &peripherique, const QString &fichier, const QString &type = audio());
    // "Close": whatever plays stops.
    static void arreter(PeripheriqueMultimedia &peripherique);

    // Whether the settings let a sound of the program play: never while every
    // sound is cut, nor after a search while "no sound after an answer" is on.
    static bool permis(const Parametres &parametres, bool apresRecherche);
    // A sound of the program folder as the main window plays it: when the
    // settings let it, a bare name (outer blanks removed) is played and
    // pending events run. False when nothing was started.
    static bool jouerSon(PeripheriqueMultimedia &peripherique, const QString &fichier, const Parametres &parametres,
        bool apresRecherche);
};
