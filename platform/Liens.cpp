#include "Liens.h"

#include <QDesktopServices>

namespace
{
std::function<bool(const QUrl &)> &ouvreur()
{
    static std::function<bool(const QUrl &)> f;
    return f;
}
} // namespace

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

bool Liens::ouvrir(const QString &adresse)
{
    const QString a = normaliser(adresse);
    if (a.isEmpty())
        return false;
    const QUrl url(a, QUrl::TolerantMode);
    if (ouvreur())
        return ouvreur()(url);
    return QDesktopServices::openUrl(url);
}

void Liens::remplacer(std::function<bool(const QUrl &)> f)
{
    ouvreur() = std::move(f);
}
