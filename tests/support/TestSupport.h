#pragma once

#include "Fiche.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class QWidget;

// A fresh program folder for one test, removed at the end.
class TempProgramFolder
{
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const;
    bool write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// Bytes from a hex text; blanks and line breaks are ignored.
QByteArray fromHex(const char *hex);
// A text record of length L built by hand, for fixtures.
QByteArray textRecord(const QByteArray &latin, int length);

// Saves a picture of the widget into the test output folder.
QString saveGrab(QWidget *widget, const QString &name);

// An entry with the fields a test cares about; "Content.ima", no sound, not closing.
Fiche ficheDeTest(const QString &question, const QString &reponse, const QString &motsCles = QString(),
    const QString &visage = QStringLiteral("Content.ima"), const QString &son = QString());
