#pragma once

class QTemporaryDir;

// One temporary program folder for the whole benchmark run, seen as drive
// "/" through the fakes, so the file browser lists it as on a real machine.
class BancDossier
{
public:
    static QTemporaryDir &racine();
    // Sets the fakes and the drive up once; later calls do nothing.
    static void preparer();
};
