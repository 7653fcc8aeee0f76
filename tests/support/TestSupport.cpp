#include "TestSupport.h"

#include "DossierProgramme.h"

#include <QDir>
#include <QFile>
#include <QWidget>

TempProgramFolder::TempProgramFolder()
{
    DossierProgramme::definir(m_dir.path());
}

TempProgramFolder::~TempProgramFolder() = default;

QString TempProgramFolder::file(const QString &name) const
{
    return QDir(m_dir.path()).filePath(name);
}

bool TempProgramFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray TempProgramFolder::read(const QString &name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray fromHex(const char *hex)
{
    QByteArray clean(hex);
    clean.replace(' ', "").replace('\n', "");
    return QByteArray::fromHex(clean);
}

QByteArray textRecord(const QByteArray &latin, int length)
{
    QByteArray r(length, '\0');
    r[0] = char(latin.size() & 0xFF);
    r[1] = char((latin.size() >> 8) & 0xFF);
    r.replace(2, latin.size(), latin);
    return r.left(length);
}

QString saveGrab(QWidget *widget, const QString &name)
{
    QString dir = qEnvironmentVariable("ZK_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    widget->grab().save(path);
    return path;
}

Fiche ficheDeTest(
    const QString &question, const QString &reponse, const QString &motsCles, const QString &visage, const QString &son)
{
    Fiche f;
    f.visage = visage;
    f.son = son;
    f.question = question;
    f.reponse = reponse;
    f.motsCles = motsCles;
    f.fermerApresReponse = QStringLiteral("0");
    return f;
}
