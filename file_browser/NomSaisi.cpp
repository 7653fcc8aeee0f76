#include "NomSaisi.h"

#include "CheminWindows.h"

bool NomSaisi::valide(const QString &nom)
{
    if (!CheminWindows::nomRepresentable(nom))
        return false; // empty, a separator, a control character, outside Windows-1252
    for (const QChar c : nom) {
        if (QStringView(u":*?\"<>|").contains(c))
            return false;
    }
    return !nom.startsWith(QLatin1Char('.')) && !nom.endsWith(QLatin1Char('.')) && !nom.endsWith(QLatin1Char(' '))
        && !nom.startsWith(QLatin1Char(' '));
}

NomSaisi::Parties NomSaisi::separer(const QString &nom)
{
    // From the next-to-last character down to the second (1-based).
    for (int i = int(nom.size()) - 2; i >= 1; --i) {
        if (nom.at(i) == QLatin1Char('.')) {
            const QString extension = QLatin1Char('.') + nom.mid(i + 1, 1000).trimmed();
            return { nom.left(nom.size() - extension.size()), extension };
        }
    }
    return { nom, QString() };
}
