#include "DossierProgramme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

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

namespace
{
// The letters of a name as the letter-case-blind comparison of QString sees
// them: each UTF-16 unit folded, a low surrogate as its whole folded character.
std::u32string cleListing(const QString &nom)
{
    std::u32string cle;
    cle.reserve(size_t(nom.size()));
    char32_t precedent = 0;
    for (const QChar c : nom) {
        char32_t u = c.unicode();
        if (QChar::isLowSurrogate(u) && QChar::isHighSurrogate(precedent))
            u = QChar::surrogateToUcs4(char16_t(precedent), char16_t(u));
        precedent = c.unicode();
        cle.push_back(QChar::toCaseFolded(u));
    }
    return cle;
}
} // namespace

void DossierProgramme::trierListing(QStringList &noms)
{
    struct Entree {
        std::u32string cle;
        QString nom;
    };
    std::vector<Entree> entrees;
    entrees.reserve(size_t(noms.size()));
    for (QString &n : noms)
        entrees.push_back({ cleListing(n), std::move(n) });
    std::sort(entrees.begin(), entrees.end(), [](const Entree &a, const Entree &b) {
        const int c = a.cle.compare(b.cle);
        return c != 0 ? c < 0 : a.nom < b.nom;
    });
    for (qsizetype i = 0; i < noms.size(); ++i)
        noms[i] = std::move(entrees[size_t(i)].nom);
}

QStringList DossierProgramme::lister(const QString &pattern)
{
    const QRegularExpression re(
        QRegularExpression::wildcardToRegularExpression(pattern, QRegularExpression::UnanchoredWildcardConversion)
            .prepend(QLatin1Char('^'))
            .append(QLatin1Char('$')),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    // Read straight from the folder: a name's kind comes with it, so only a
    // matching link or a name of unknown kind costs a look at the file.
    DIR *d = ::opendir(QFile::encodeName(chemin()).constData());
    if (!d)
        return out;
    while (const struct dirent *e = ::readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        const QString n = QFile::decodeName(e->d_name);
        if (!re.match(n).hasMatch())
            continue;
        bool fichier = e->d_type == DT_REG;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            // A link counts as what it leads to; a broken one is no file.
            struct stat st;
            fichier = ::fstatat(::dirfd(d), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (fichier)
            out << n;
    }
    ::closedir(d);
    trierListing(out);
    return out;
}
