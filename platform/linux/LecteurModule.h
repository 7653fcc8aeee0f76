#pragma once

#include <QString>

#include <functional>

// The player of the sound module (QtMultimedia), which the program loads at
// its first sound. The program and the module share this header and Qt's own
// libraries, nothing else: paths arrive native and absolute.
class LecteurModule
{
public:
    virtual ~LecteurModule() = default;

    // A missing or empty file, or no sound device for a sound: nothing to hear.
    virtual void ouvrir(const QString &typeAppareil, const QString &cheminNatif) = 0;
    virtual void rembobiner() = 0;
    // The end is told once through surFin(), at once when nothing can be heard.
    virtual void jouer() = 0;
    virtual void fermer() = 0;
    virtual void surFin(std::function<void()> fin) = 0;

    // The module's file in the program folder and its one entry, a function
    // that makes a player (deleted by its caller).
    static constexpr const char *Fichier = "module-son.so";
    static constexpr const char *Entree = "zk_son_creer_lecteur";
    using Fabrique = LecteurModule *(*)();
};
