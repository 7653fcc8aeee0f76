#include "DossierProgramme.h"

#include "NomsParCasse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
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
    const QString trouve = NomsParCasse(all).trouver(bareName);
    return trouve.isEmpty() ? exact : dir.filePath(trouve);
}

bool DossierProgramme::existe(const QString &bareName)
{
    return QFileInfo(fichier(bareName)).isFile();
}

bool DossierProgramme::estFichierSur(const QString &chemin)
{
    const QFileInfo fi(chemin);
    if (!fi.isFile())
        return false;
    // A plain entry of the folder needs no walk to its real place; a link does.
    if (!fi.isSymLink() && fi.path() == DossierProgramme::chemin())
        return true;
    const QString reel = fi.canonicalFilePath();
    if (reel.isEmpty())
        return false;
    return QFileInfo(reel).absolutePath() == QDir(DossierProgramme::chemin()).canonicalPath();
}

bool DossierProgramme::lessListing(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

namespace
{
char32_t plier(char32_t u)
{
    if (u < 0x80)
        return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
    return QChar::toCaseFolded(u);
}

// The letters of a name as the letter-case-blind comparison of QString sees
// them: each UTF-16 unit folded, a low surrogate as its whole folded
// character; each written big-endian on `Octets` bytes, so that comparing
// the bytes compares the letters.
template <int Octets> void ajouterCle(const QString &nom, std::vector<unsigned char> &cles)
{
    char32_t precedent = 0;
    for (const QChar c : nom) {
        char32_t u = c.unicode();
        if (Octets == 4 && QChar::isLowSurrogate(u) && QChar::isHighSurrogate(precedent))
            u = QChar::surrogateToUcs4(char16_t(precedent), char16_t(u));
        precedent = c.unicode();
        const char32_t f = plier(u);
        for (int k = Octets - 1; k >= 0; --k)
            cles.push_back(static_cast<unsigned char>(f >> (8 * k)));
    }
}

// Sorts by the folded keys, ties by the names themselves: every name is
// folded once, the keys lie side by side in one buffer and the sort moves
// small records.
template <int Octets> void trierParCles(QStringList &noms)
{
    struct Cle {
        const unsigned char *octets;
        size_t taille;
        qsizetype indice;
    };
    const qsizetype n = noms.size();
    std::vector<unsigned char> tampon;
    std::vector<size_t> debuts;
    debuts.reserve(size_t(n) + 1);
    size_t unites = 0;
    for (const QString &nom : std::as_const(noms))
        unites += size_t(nom.size());
    tampon.reserve(unites * Octets);
    for (const QString &nom : std::as_const(noms)) {
        debuts.push_back(tampon.size());
        ajouterCle<Octets>(nom, tampon);
    }
    debuts.push_back(tampon.size());
    std::vector<Cle> cles;
    cles.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i)
        cles.push_back({ tampon.data() + debuts[size_t(i)], debuts[size_t(i) + 1] - debuts[size_t(i)], i });
    std::sort(cles.begin(), cles.end(), [&noms](const Cle &a, const Cle &b) {
        if (const int c = std::memcmp(a.octets, b.octets, std::min(a.taille, b.taille)))
            return c < 0;
        if (a.taille != b.taille)
            return a.taille < b.taille;
        return noms.at(a.indice) < noms.at(b.indice);
    });
    QStringList tries;
    tries.reserve(n);
    for (const Cle &c : cles)
        tries << std::move(noms[c.indice]);
    noms = std::move(tries);
}
} // namespace

void DossierProgramme::trierListing(QStringList &noms)
{
    // Each unit folds into one byte when every name is ASCII, into two
    // without characters beyond the basic plane.
    bool ascii = true;
    for (const QString &n : std::as_const(noms)) {
        for (const QChar c : n) {
            if (c.isSurrogate())
                return trierParCles<4>(noms);
            ascii = ascii && c.unicode() < 0x80;
        }
    }
    if (ascii)
        trierParCles<1>(noms);
    else
        trierParCles<2>(noms);
}

QStringList DossierProgramme::lister(const QString &pattern, QSet<QString> *simples)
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
        if (simples && e->d_type == DT_REG)
            simples->insert(n);
    }
    ::closedir(d);
    trierListing(out);
    return out;
}
