/*
 * Gives a drive its type word, its code and its icon key, and builds the label shown for it. The
 * overloads taking a Lecteur draw the plain values out of it and pass them to the ones that hold
 * the rules. The icon is looked up from the code, so the two stay in step.
 */
#include "TypesLecteur.h"

#include "Lecteurs.h"

#include <QFile>

#include <unistd.h>

TypeLecteur TypesLecteur::identifier(QChar lettre, int type, bool inscriptible)
{
    TypeLecteur t;
    switch (type) {
    case Lecteur::Amovible:
        t = { QStringLiteral("Lecteur amovible"), QStringLiteral("2"), QString() };
        break;
    case Lecteur::Fixe:
        t = { QStringLiteral("Disque dur"), QStringLiteral("1"), QString() };
        break;
    case Lecteur::Reseau:
        t = { QStringLiteral("Réseau"), QStringLiteral("5"), QString() };
        break;
    case Lecteur::Optique:
        t = { QStringLiteral("Lecteur optique"), QStringLiteral("3"), QString() };
        break;
    case Lecteur::DisqueRam:
        t = { QStringLiteral("Disque RAM"), QStringLiteral("2"), QString() };
        break;
    default:
        t = { QStringLiteral("Lecteur"), QStringLiteral("2"), QString() };
        break;
    }
    const QChar l = lettre.toUpper();
    // The letters A and B replace whatever the type gave, even for a fixed disk.
    if (l == QLatin1Char('A') || l == QLatin1Char('B'))
        t = { QStringLiteral("Lecteur disquette"), QStringLiteral("4"), QString() };
    // Placed after the letter test, so a writable optical drive keeps "3e" even as A or B.
    if (type == Lecteur::Optique && inscriptible)
        t = { QStringLiteral("Optique inscriptible"), QStringLiteral("3e"), QString() };
    // Looked up last, once no later rule can change the code.
    t.icone = icone(t.code);
    return t;
}

TypeLecteur TypesLecteur::identifier(const Lecteur &l)
{
    // The && spares other types the access check on their root.
    return identifier(l.lettre, l.type, l.type == Lecteur::Optique && inscriptible(l));
}

QString TypesLecteur::libelle(QChar lettre, const QString &nomVolume, const QString &mot)
{
    const QString volume = nomVolume.trimmed();
    // A volume name of blanks counts as none: 'e' with "  " and "Disque dur" gives "E:  Disque
    // dur".
    return QString(lettre.toUpper()) + QStringLiteral(":  ") + (volume.isEmpty() ? mot : volume);
}

QString TypesLecteur::libelle(const Lecteur &l)
{
    return libelle(l.lettre, l.racineLisible ? l.nomVolume : QString(), identifier(l).mot);
}

QString TypesLecteur::icone(const QString &code)
{
    if (code == QLatin1String("1"))
        return QStringLiteral("LecteurDisque");
    if (code == QLatin1String("2"))
        return QStringLiteral("LecteurAmovible");
    if (code == QLatin1String("3"))
        return QStringLiteral("LecteurOptique");
    if (code == QLatin1String("3e"))
        return QStringLiteral("LecteurOptiqueEcriture");
    if (code == QLatin1String("4"))
        return QStringLiteral("LecteurDisquette");
    if (code == QLatin1String("5"))
        return QStringLiteral("LecteurReseau");
    // identifier() never yields this code, so only a direct call with "6" gets this key.
    if (code == QLatin1String("6"))
        return QStringLiteral("LecteurReseauAbsent");
    return QString();
}

bool TypesLecteur::inscriptible(const Lecteur &l)
{
    // The two flags come first, so access() is asked only about a readable root not mounted
    // read-only.
    return !l.lectureSeule && l.racineLisible && ::access(QFile::encodeName(l.racine).constData(), W_OK) == 0;
}
