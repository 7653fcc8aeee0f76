// Record files as any program folder may hold them: the first byte chooses the
// record length, the rest is the file; every record is read, then past the end.
#include "FuzzSupport.h"
#include "RecordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const int longueurs[] = { 1, 2, 3, 4, 10, 100, 250, 300, 500, 1000, 2500 };
    if (size < 1)
        return 0;
    const int longueur = longueurs[data[0] % std::size(longueurs)];
    const QByteArray contenu = fuzz::octets(data + 1, size - 1);
    fuzz::viderDossier();
    const QString chemin = fuzz::ecrire(QStringLiteral("Fuzz.tmp"), contenu);

    for (const auto mode : { RecordFile::Mode::ReadOnly, RecordFile::Mode::Create }) {
        RecordFile f(chemin, longueur, mode);
        const qint64 n = f.recordCount();
        for (int i = 1; i <= n + 2; ++i) {
            f.readText(i);
            f.readVariant(i);
        }
        f.readRaw(1, int(n) + 1);
        f.readRaw(int(n), 3);
    }
    RecordFile::read(chemin, longueur, 1, RecordFile::Mode::ReadOnly);
    RecordFile::decodeText(contenu);
    RecordFile::decodeVariant(contenu);
    return 0;
}
