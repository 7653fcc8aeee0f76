#pragma once

#include "EchangeOuvrir.h"

#include <QString>

#include <functional>

// The caller's side of the file browser: writes the request into "Ouvrir.tmp",
// shows the browser modally and reads its answer back.
class OuvrirFichier
{
public:
    // filtre: "*.bmp" asks for pictures. dossierDepart: a Windows-form folder,
    // "" to start at the root of the current drive. The answer's file name is
    // "" when nothing was chosen; its folder is in the Windows form.
    static EchangeOuvrir::Reponse ouvrir(const QString &filtre, const QString &dossierDepart);

    // Test double: when set, no browser is shown; the answerer reads the
    // request and writes the answer through "Ouvrir.tmp". nullptr restores
    // the browser.
    static void remplacer(std::function<void()> repondeur);
    static bool remplace();
};
