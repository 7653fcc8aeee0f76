/*
 * Checks the trimmed name against a chain of rules and returns the message of the first one
 * broken, so their order decides which message appears. The trimmed name itself is not handed
 * back.
 */
#include "NomBase.h"

#include "Texte.h"
#include "Win1252.h"

#include <QStringList>

QString NomBase::verifier(const QString &saisi)
{
    const QString nom = Texte::sansBlancs(saisi);
    if (nom.isEmpty())
        return QStringLiteral("Tu dois écrire un nom de base de données.");
    // 30 passes, 31 fails; size() counts UTF-16 units.
    if (nom.size() > LongueurMax)
        return QStringLiteral("Le nom d'une base de données ne peut dépasser 30 caractères.");
    for (QChar c : nom) {
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            return QStringLiteral("Le nom ne peut contenir aucun de ces caractères : \\ / : * ? \" < > |");
        // The 0x80 to 0x9F test looks at the Unicode value, not the byte: the euro sign is byte
        // 0x80 in Windows-1252 but U+20AC, so that test lets it through.
        if (c.unicode() < 32 || c.unicode() == 127 || Win1252::toByte(c) < 0
            || (c.unicode() >= 0x80 && c.unicode() <= 0x9F))
            return QStringLiteral("Le nom contient un caractère qui n'est pas permis.");
    }
    if (nom.startsWith(QLatin1Char('.')))
        return QStringLiteral("Le nom ne peut commencer par un point.");
    if (nom.endsWith(QLatin1Char('.')))
        return QStringLiteral("Le nom ne peut se terminer par un point.");
    if (nom.compare(aucuneBase(), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Ce nom est réservé. Trouve un autre nom.");
    // Device names stay reserved on the drives a base is copied to, also before a dot.
    const QString racine = nom.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList appareils
        = { QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL") };
    // "com1.vieux" gives COM1 and is refused, while COM0 and COM10 pass. The size test comes first
    // and keeps at(3) in range.
    const bool numerote = racine.size() == 4
        && (racine.startsWith(QLatin1String("COM")) || racine.startsWith(QLatin1String("LPT")))
        && racine.at(3) >= QLatin1Char('1') && racine.at(3) <= QLatin1Char('9');
    if (appareils.contains(racine) || numerote)
        return QStringLiteral("Ce nom est réservé par le système. Trouve un autre nom.");
    return {};
}
