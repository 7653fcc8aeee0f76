#pragma once

#include <string>
#include <string_view>

// The launcher's second start without a toolkit. On an X screen of at least
// 1440 x 900 with the set-up done (record 1 of "LanceProgramme.tmp" reads
// "1"), it starts Lancement just as the window would and the launcher ends.
// Any doubt leaves the whole start to the window, a module of the program
// folder, which checks everything again as on every other start.
class DemarrageRapide
{
public:
    // true when Lancement was started.
    static bool essayer(int argc, char **argv);
    // The launcher with its window: the module "module-lanceur.so" of the
    // program folder; its exit code.
    static int fenetre(int argc, char **argv);

    static constexpr const char *ModuleFenetre = "module-lanceur.so";
    static constexpr const char *EntreeFenetre = "zk_lanceur_executer";
    using Entree = int (*)(int, char **);

    // The running program's folder as Qt gives it ("" when unknown).
    static std::string dossierProgramme();
    // Record 1 of "LanceProgramme.tmp" (10-byte text records) in `dossier`,
    // a regular file of that exact name, reads exactly "1".
    static bool lancementDirect(const std::string &dossier);
    // A text record reads exactly "1" (its count cut to the bytes there).
    static bool vautUn(std::string_view enregistrement);
    // Starts a program as the window does through the platform layer:
    // detached, in a session of its own, no arguments, standard streams on
    // /dev/null, the environment Qt leaves (the X platform named, the start
    // notification taken).
    static bool demarrer(const std::string &chemin);
};
