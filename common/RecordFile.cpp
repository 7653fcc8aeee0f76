/*
 * Reads and writes numbered records of fixed length, counted from 1, in a file kept open by the
 * object. A text record is a two-byte count, Windows-1252 bytes and zero padding; a variant record
 * puts two more bytes in front. The read methods go through readRaw and the write methods through
 * writeAt, which alone turn a number into a position. A failed write returns false and leaves its
 * reason in m_error. Writes may stay buffered until flush or until the file closes.
 */
#include "RecordFile.h"

#include "FichierOrdinaire.h"
#include "Win1252.h"

#include <QtEndian>

namespace
{
QString texteErreur(int err)
{
    if (err == FichierOrdinaire::PasOrdinaire)
        return QStringLiteral("Ce n'est pas un fichier ordinaire");
    return qt_error_string(err);
}
} // namespace

RecordFile::RecordFile(const QString &path, int recordLength, Mode mode)
    : m_file(path)
    , m_length(recordLength)
{
    // Only a regular file is opened, without waiting: a pipe put under the
    // name would hold the program until a writer came.
    if (mode == Mode::ReadOnly) {
        const int err = FichierOrdinaire::ouvrir(m_file, QIODevice::ReadOnly);
        // A pipe, a device or a socket reads as a missing file does.
        if (err && err != ENOENT && err != ENOTDIR && err != FichierOrdinaire::PasOrdinaire)
            m_error = texteErreur(err);
        return;
    }
    const int err = FichierOrdinaire::ouvrir(m_file, QIODevice::ReadWrite);
    // When writing is refused, the file is opened for reading alone, and that is no error until a
    // write is tried. If both fail, the error kept is that of the first attempt.
    if (err && (err == FichierOrdinaire::PasOrdinaire || FichierOrdinaire::ouvrir(m_file, QIODevice::ReadOnly) != 0))
        m_error = texteErreur(err);
}

qint64 RecordFile::recordCount() const
{
    if (!m_file.isOpen())
        return 0;
    // Rounds up, so a partial last record counts: 1100 bytes in records of 500 give 3.
    return (m_file.size() + m_length - 1) / m_length;
}

QByteArray RecordFile::readRaw(int first, int count)
{
    if (!m_file.isOpen() || first < 1 || count < 1)
        return {};
    // Record 3 of length 500 starts at byte 1000. The product is made in 64 bits so that a large
    // file does not overflow an int.
    const qint64 pos = qint64(first - 1) * m_length;
    if (pos >= m_file.size() || !m_file.seek(pos))
        return {};
    return m_file.read(qint64(count) * m_length);
}

QString RecordFile::decodeText(QByteArrayView record)
{
    if (record.size() < 2)
        return {};
    const quint16 count = qFromLittleEndian<quint16>(record.data());
    // A record cut short by the end of the file gives the part of its text that is there.
    const qsizetype n = std::min<qsizetype>(count, record.size() - 2);
    return Win1252::decode(record.sliced(2, n));
}

QString RecordFile::decodeVariant(QByteArrayView record)
{
    // Only the mark 8 that writeVariant puts there announces a text; the zeros of
    // writeEmptyVariant read as "".
    if (record.size() < 2 || qFromLittleEndian<quint16>(record.data()) != 8)
        return {};
    return decodeText(record.sliced(2));
}

QString RecordFile::readText(int n)
{
    return decodeText(readRaw(n, 1));
}

QString RecordFile::readVariant(int n)
{
    return decodeVariant(readRaw(n, 1));
}

bool RecordFile::encodeText(const QString &text, int length, QByteArray &record)
{
    QByteArray bytes;
    // A longer text is cut without an error: 500 bytes hold the count and 498 characters, at one
    // byte each. Only a character with no Windows-1252 form makes this fail.
    if (!Win1252::encode(text.left(std::max(0, length - 2)), bytes))
        return false;
    // Zeros fill the record past the text, so nothing of a longer previous text stays in the file.
    record = QByteArray(length, '\0');
    qToLittleEndian<quint16>(quint16(bytes.size()), record.data());
    std::copy(bytes.cbegin(), bytes.cend(), record.begin() + 2);
    return true;
}

bool RecordFile::writeAt(int n, const QByteArray &bytes)
{
    if (!m_file.isOpen() || !m_file.isWritable()) {
        // An error from opening the file says more than this one and is kept.
        if (m_error.isEmpty())
            m_error = QStringLiteral("Fichier en lecture seule");
        return false;
    }
    if (n < 1 || !m_file.seek(qint64(n - 1) * m_length)) {
        m_error = m_file.errorString();
        return false;
    }
    if (m_file.write(bytes) != bytes.size()) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

bool RecordFile::writeText(int n, const QString &text)
{
    QByteArray record;
    if (!encodeText(text, m_length, record)) {
        m_error = QStringLiteral("Texte non représentable");
        return false;
    }
    return writeAt(n, record);
}

bool RecordFile::writeVariant(int n, const QString &text)
{
    QByteArray inner;
    // Two bytes less, since the mark comes in front: in a 500-byte record the inner part takes 498
    // and the text at most 496.
    if (!encodeText(text, m_length - 2, inner)) {
        m_error = QStringLiteral("Texte non représentable");
        return false;
    }
    QByteArray record(2, '\0');
    qToLittleEndian<quint16>(8, record.data());
    return writeAt(n, record + inner);
}

bool RecordFile::writeEmptyVariant(int n)
{
    return writeAt(n, QByteArray(m_length, '\0'));
}

bool RecordFile::writeTexts(int first, const QStringList &texts)
{
    QByteArray all;
    all.reserve(qsizetype(texts.size()) * m_length);
    // All the texts are encoded before the write, so one that cannot be represented leaves the
    // file untouched.
    for (const QString &t : texts) {
        QByteArray record;
        if (!encodeText(t, m_length, record)) {
            m_error = QStringLiteral("Texte non représentable");
            return false;
        }
        all += record;
    }
    return writeAt(first, all) && flush();
}

bool RecordFile::writeRaw(int first, const QByteArray &records)
{
    // A partial record would leave the end of the old one behind it.
    if (records.size() % m_length != 0) {
        m_error = QStringLiteral("Enregistrement incomplet");
        return false;
    }
    return writeAt(first, records);
}

bool RecordFile::flush()
{
    if (!m_file.flush()) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

QString RecordFile::read(const QString &path, int length, int n, Mode mode)
{
    RecordFile f(path, length, mode);
    // The object goes away with its error, so a file that cannot be read gives "" here, as an
    // empty record does.
    return f.readText(n);
}

bool RecordFile::write(const QString &path, int length, int n, const QString &text)
{
    RecordFile f(path, length);
    // The flush is part of the result: without it, a write that fails on leaving the buffer would
    // pass for a success.
    return f.writeText(n, text) && f.flush();
}
