/*
 * Converts between QString and the single-byte code page. One table serves both directions:
 * indexed by the byte minus 0x80 to decode, searched to encode. Outside its range a byte and its
 * character have the same value.
 */
#include "Win1252.h"

namespace
{
// Bytes 0x80 to 0x9F; the undefined ones keep their own value.
constexpr char16_t kHigh[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};
} // namespace

QChar Win1252::toChar(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

int Win1252::toByte(QChar c)
{
    const char16_t u = c.unicode();
    // U+0080 to U+009F are left to the table, since most of those bytes stand for other
    // characters. U+20AC is found at index 0 and gives 0x80; U+0080 is not in the table and gives
    // -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    return -1;
}

QString Win1252::decode(QByteArrayView bytes)
{
    // Latin-1 but for bytes 0x80 to 0x9F, which are rare: Qt's fast widening first.
    QString out = QString::fromLatin1(bytes);
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    QChar *d = nullptr;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // The top three bits are 100 exactly for 0x80 to 0x9F.
        if ((b[i] & 0xE0) == 0x80) {
            if (!d)
                d = out.data();
            d[i] = QChar(kHigh[b[i] - 0x80]);
        }
    }
    return out;
}

bool Win1252::encode(const QString &text, QByteArray &out)
{
    // One byte for each UTF-16 unit; a surrogate half has no byte, so a character beyond the basic
    // plane is refused.
    out.resize(text.size());
    char *d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = toByte(text[i]);
        if (b < 0) {
            // A failure leaves no half-encoded text behind.
            out.clear();
            return false;
        }
        d[i] = static_cast<char>(b);
    }
    return true;
}

bool Win1252::canEncode(const QString &text)
{
    for (QChar c : text)
        if (toByte(c) < 0)
            return false;
    return true;
}
