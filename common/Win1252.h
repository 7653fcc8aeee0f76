#pragma once

#include <QByteArray>
#include <QString>

// The code page of every text record. All 256 byte values round-trip; the five
// bytes that the code page leaves undefined map to the C1 controls of the same value.
class Win1252
{
public:
    static QString decode(QByteArrayView bytes);
    // Returns false (and leaves out nothing silently) when a character has no byte.
    static bool encode(const QString &text, QByteArray &out);
    static bool canEncode(const QString &text);
    static QChar toChar(unsigned char byte);
    static int toByte(QChar c); // -1 when the character has no byte
};
