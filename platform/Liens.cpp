#include "Liens.h"

#include "Ouvreur.h"

#include <QUrl>

QString Liens::normaliser(const QString &adresse)
{
    QString a = adresse.trimmed();
    if (a.isEmpty())
        return {};
    for (const QChar c : a) {
        if (c.unicode() < 32 || c.unicode() == 127)
            return {};
    }
    if (a.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        a = QStringLiteral("http://") + a;
    const QUrl url(a, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString schema = url.scheme().toLower();
    if (schema != QLatin1String("http") && schema != QLatin1String("https"))
        return {};
    return a;
}

void Liens::ouvrir(const QString &adresse, QObject *contexte, std::function<void()> siEchec)
{
    const QString a = normaliser(adresse);
    if (a.isEmpty())
        Ouvreur::signalerEchec(contexte, std::move(siEchec));
    else
        Ouvreur::ouvrir(a, contexte, std::move(siEchec));
}
