#include "DossierProgramme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace
{
QString &dossier()
{
    static QString path;
    return path;
}
} // namespace

void DossierProgramme::definir(const QString &path)
{
    dossier() = QDir(path).absolutePath();
}

QString DossierProgramme::chemin()
{
    if (dossier().isEmpty())
        dossier() = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return dossier();
}

bool DossierProgramme::estNomNu(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'))
        && !name.contains(QChar(0));
}

QString DossierProgramme::resoudre(const QString &chemin)
{
    return estNomNu(chemin) ? fichier(chemin) : chemin;
}

QString DossierProgramme::fichier(const QString &bareName)
{
    const QDir dir(chemin());
    const QString exact = dir.filePath(bareName);
    if (QFileInfo::exists(exact) || !estNomNu(bareName))
        return exact;
    const QStringList all
        = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &n : all)
        if (n.compare(bareName, Qt::CaseInsensitive) == 0)
            return dir.filePath(n);
    return exact;
}

bool DossierProgramme::existe(const QString &bareName)
{
    return QFileInfo(fichier(bareName)).isFile();
}

bool DossierProgramme::lessListing(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

QStringList DossierProgramme::lister(const QString &pattern)
{
    const QRegularExpression re(
        QRegularExpression::wildcardToRegularExpression(pattern, QRegularExpression::UnanchoredWildcardConversion)
            .prepend(QLatin1Char('^'))
            .append(QLatin1Char('$')),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    const QStringList all = QDir(chemin()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &n : all)
        if (!n.startsWith(QLatin1Char('.')) && re.match(n).hasMatch())
            out << n;
    std::sort(out.begin(), out.end(), lessListing);
    return out;
}
