// The stored form of a base password (record 2 of a base, Windows-1252), checked
// against a typed one. Odd first byte: the digest marker comes first, so that
// most inputs reach the digest check.
#include "FuzzSupport.h"
#include "MotDePasse.h"
#include "Win1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    QString stocke = Win1252::decode(fuzz::octets(data + 1, size - 1));
    if (data[0] & 1)
        stocke.prepend(MotDePasse::marqueur());
    MotDePasse::estHache(stocke);
    MotDePasse::correspond(stocke, QStringLiteral("Secret"));
    return 0;
}
