#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// A file of fixed-length records: record n (from 1) starts at byte (n - 1) x L.
// A text record is a 2-byte little-endian count and that many Windows-1252
// characters; a variant record is a 2-byte type (8 text, 0 empty) then a text record.
// The file is opened by the constructor and closed by the destructor, so one
// object lives for one operation.
class RecordFile
{
public:
    enum class Mode {
        Create, // a missing file is created empty
        ReadOnly, // a missing file reads as empty and is not created
    };

    RecordFile(const QString &path, int recordLength, Mode mode = Mode::Create);

    bool isOpen() const { return m_file.isOpen(); }
    int recordLength() const { return m_length; }
    qint64 recordCount() const; // records begun in the file
    QString errorString() const { return m_error; }

    QString readText(int n);
    QString readVariant(int n); // the empty value reads as ""
    QByteArray readRaw(int first, int count); // short at the end of the file

    // A text longer than L - 2 (L - 4 for a variant) is cut at the record.
    // Text that Windows-1252 cannot hold is refused: false and nothing written.
    bool writeText(int n, const QString &text);
    bool writeVariant(int n, const QString &text);
    bool writeEmptyVariant(int n);
    // Consecutive text records from `first` in one write, checked as a whole.
    bool writeTexts(int first, const QStringList &texts);
    // Whole records as they are (a multiple of L bytes) from `first`, in one write.
    bool writeRaw(int first, const QByteArray &records);
    bool flush();

    // Decoding of a record held in memory (count clamped to what the record holds).
    static QString decodeText(QByteArrayView record);
    static QString decodeVariant(QByteArrayView record);
    // A whole text record of length L; false when the text cannot be encoded.
    static bool encodeText(const QString &text, int length, QByteArray &record);

    // One-call conveniences for a single record.
    static QString read(const QString &path, int length, int n, Mode mode = Mode::Create);
    static bool write(const QString &path, int length, int n, const QString &text);

private:
    bool writeAt(int n, const QByteArray &bytes);

    QFile m_file;
    int m_length;
    QString m_error;
};
