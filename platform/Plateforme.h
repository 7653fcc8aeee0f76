#pragma once

// Switch between the machine's real services and the fakes of the tests.
// Tests call utiliserFactices(true) once; each service may also be replaced
// on its own (see the remplacer(...) of each class).
class Plateforme
{
public:
    static void utiliserFactices(bool oui = true);
    static bool factices();
};
