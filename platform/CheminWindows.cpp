/*
 * Takes paths of the form "C:\A\B" apart as text and turns them into native paths and back. What
 * goes to the disk passes through normaliser first, because the walk counts on its result: a
 * drive, one backslash, then plain names without "." or "..". The walk then goes down from the
 * drive's root one name at a time, so the spelling found in one folder decides where the next name
 * is looked up. A conversion that fails gives an empty string.
 */
#include "CheminWindows.h"

#include "DossierOuvert.h"
#include "DossierProgramme.h"
#include "Lecteurs.h"
#include "Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace
{
bool estLettre(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// The entry of a native folder named like `nom`: exact, else the only one
// that differs in letter case alone.
QString entreeDe(const QString &dossier, const QString &nom, CheminWindows::Noms noms)
{
    struct stat st {
    };
    // lstat does not follow a link, so a link whose target is gone still counts as the exact name.
    // With Exacts the disk is not looked at.
    if (noms == CheminWindows::Noms::Exacts
        || ::lstat(QFile::encodeName(dossier + QLatin1Char('/') + nom).constData(), &st) == 0)
        return nom;
    DossierOuvert d;
    // A folder that cannot be opened leaves the name as written, so the walk still yields a
    // complete path.
    if (DossierOuvert::ouvrir(dossier, d) != 0)
        return nom;
    return d.entree(nom);
}

// The native path of a normalised Windows-form path below `racine`, and the
// names it was found under.
QString parcourir(const QString &racine, const QString &normalise, CheminWindows::Noms noms, QStringList *trouves)
{
    QString natif = racine;
    // mid(3) skips "C:\", so "C:\A\b" is walked as A, then b inside whatever A was found to be.
    for (const QString &m : normalise.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        const QString nom = entreeDe(natif, m, noms);
        // A root of "/" is dropped before the slash is added, else the name "home" would give
        // "//home".
        natif = (natif == QLatin1String("/") ? QString() : natif) + QLatin1Char('/') + nom;
        if (trouves)
            trouves->append(nom);
    }
    return natif;
}
} // namespace

bool CheminWindows::estCheminWindows(const QString &c)
{
    // The size is tested before at(2) is read: "C:" passes alone, "C:x" does not.
    return c.size() >= 2 && estLettre(c.at(0)) && c.at(1) == QLatin1Char(':')
        && (c.size() == 2 || c.at(2) == QLatin1Char('\\') || c.at(2) == QLatin1Char('/'));
}

QString CheminWindows::lecteur(const QString &c)
{
    return estCheminWindows(c) ? c.left(2).toUpper() : QString();
}

bool CheminWindows::estRacine(const QString &c)
{
    // At three characters estCheminWindows has already proved that the last one is a separator.
    return estCheminWindows(c) && (c.size() == 2 || (c.size() == 3));
}

QString CheminWindows::joindre(const QString &dossier, const QString &nom)
{
    if (dossier.endsWith(QLatin1Char('\\')))
        return dossier + nom;
    return dossier + QLatin1Char('\\') + nom;
}

QString CheminWindows::parent(const QString &c)
{
    if (estRacine(c))
        return c.size() == 2 ? c + QLatin1Char('\\') : c;
    // Only backslashes count here, so a path with slashes must be normalised first.
    const int i = c.lastIndexOf(QLatin1Char('\\'));
    if (i < 0)
        return c;
    // A backslash at index 2 belongs to the root: "C:\A" must give "C:\", not "C:".
    if (i == 2)
        return c.left(3);
    return c.left(i);
}

QString CheminWindows::dernierComposant(const QString &c)
{
    if (estRacine(c))
        return QString();
    const int i = c.lastIndexOf(QLatin1Char('\\'));
    return i < 0 ? c : c.mid(i + 1);
}

QString CheminWindows::normaliser(const QString &chemin)
{
    if (!estCheminWindows(chemin))
        return QString();
    QString c = chemin;
    c.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // "c:/A/./B/../C" keeps A, then A and B, then A again, then A and C, and comes out as
    // "C:\A\C".
    const QStringList morceaux = c.mid(2).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QStringList garde;
    for (const QString &m : morceaux) {
        if (m == QLatin1String("."))
            continue;
        if (m == QLatin1String("..")) {
            // With nothing left to take back, ".." is simply dropped: "C:\..\X" gives "C:\X".
            if (!garde.isEmpty())
                garde.removeLast();
            continue;
        }
        garde.append(m);
    }
    return c.left(2).toUpper() + QLatin1Char('\\') + garde.join(QLatin1Char('\\'));
}

bool CheminWindows::nomRepresentable(const QString &nom)
{
    if (nom.isEmpty())
        return false;
    // A backslash is an ordinary character in a native name, but would read back as a separator.
    for (const QChar ch : nom) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('/') || ch.unicode() < 32 || ch.unicode() == 127)
            return false;
    }
    return Win1252::canEncode(nom);
}

QString CheminWindows::versNatif(const QString &chemin, Noms noms)
{
    const QString n = normaliser(chemin);
    return n.isEmpty() ? QString() : natifSous(Lecteurs::racine(n.at(0)), n, noms);
}

QString CheminWindows::natifSous(const QString &racine, const QString &chemin, Noms noms)
{
    // Normalising twice changes nothing, so this takes raw text as well as what versNatif has
    // already normalised.
    const QString n = normaliser(chemin);
    if (n.isEmpty() || racine.isEmpty())
        return QString();
    return parcourir(racine, n, noms, nullptr);
}

QString CheminWindows::commeSurLeDisque(const QString &chemin)
{
    const QString n = normaliser(chemin);
    const QString racine = n.isEmpty() ? QString() : Lecteurs::racine(n.at(0));
    if (racine.isEmpty())
        return n;
    QStringList noms;
    // The native path is of no use here: only the names the walk found are kept, and put back
    // behind the drive.
    parcourir(racine, n, Noms::Casse, &noms);
    return n.left(3) + noms.join(QLatin1Char('\\'));
}

QString CheminWindows::depuisNatif(const QString &natif)
{
    // Cleaned as text, without resolving links: a path through a link keeps the link's name.
    const QString absolu = QDir::cleanPath(QFileInfo(natif).absoluteFilePath());
    const auto l = Lecteurs::lecteurDe(absolu);
    if (!l)
        return QString();
    const QString racine = l->racine;
    // Below "/mnt/d" (6 characters), "/mnt/d/A/B" is cut at 7 and leaves "A/B"; the root "/" is
    // itself the separator, so only 1 is cut.
    QString reste = absolu.mid(racine == QLatin1String("/") ? 1 : racine.size() + 1);
    if (absolu == racine)
        reste.clear();
    const QStringList morceaux = reste.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &m : morceaux) {
        if (!nomRepresentable(m))
            return QString();
    }
    const QString resultat = l->cheminRacine() + morceaux.join(QLatin1Char('\\'));
    // A result of 259 characters passes, one of 260 is refused whole rather than cut.
    return resultat.size() > LongueurMax ? QString() : resultat;
}

QString CheminWindows::resoudre(const QString &chemin)
{
    if (estCheminWindows(chemin))
        return versNatif(chemin);
    if (chemin.startsWith(QLatin1Char('/')))
        return chemin;
    if (DossierProgramme::estNomNu(chemin))
        return DossierProgramme::fichier(chemin);
    return QString();
}
