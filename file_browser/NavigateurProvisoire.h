#pragma once

// Minimal stand-in for the program's own file browser, until it exists: a
// non-native file dialog that honours the "Ouvrir.tmp" request and writes the
// answer records (file name, and its folder in the Windows form).
class NavigateurProvisoire
{
public:
    // Reads the request, lets the user pick, writes the answer.
    static void executer();
};
