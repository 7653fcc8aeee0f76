/*
 * Finds a themed icon from a file name's extension and keeps the pixmap under that extension. The
 * theme is settled once, before the first lookup. A failed lookup is kept too, as a null pixmap,
 * so it is not tried again. As with any QPixmap, this belongs on the GUI thread.
 */
#include "IconesFichiers.h"

#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace
{
// Without a desktop session Qt knows no icon theme, and may not even look
// where the system keeps them: the freedesktop default theme is then used
// when it is installed.
void choisirTheme()
{
    static bool fait = false;
    if (fait)
        return;
    // Set before the search, so a system without a usable theme is not searched again.
    fait = true;
    // "hicolor" is the bare fallback theme and counts as having none.
    if (!QIcon::themeName().isEmpty() && QIcon::themeName() != QLatin1String("hicolor"))
        return;
    QStringList chemins = QIcon::themeSearchPaths();
    const QStringList donnees = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &d : donnees) {
        const QString icones = d + QStringLiteral("/icons");
        if (QFileInfo(icones).isDir() && !chemins.contains(icones))
            chemins.append(icones);
    }
    QIcon::setThemeSearchPaths(chemins);
    for (const QString &c : std::as_const(chemins)) {
        if (QFileInfo::exists(c + QStringLiteral("/Adwaita/index.theme"))) {
            QIcon::setThemeName(QStringLiteral("Adwaita"));
            return;
        }
    }
}
} // namespace

QPixmap IconesFichiers::icone(const QString &nomFichier)
{
    static QHash<QString, QPixmap> parSuffixe;
    // Lower case lets "A.JPG" and "b.jpg" share one entry; "x.tar.gz" is kept under "gz".
    const QString suffixe = QFileInfo(nomFichier).suffix().toLower();
    const auto trouve = parSuffixe.constFind(suffixe);
    if (trouve != parSuffixe.cend())
        return *trouve;

    choisirTheme();
    static const QMimeDatabase base;
    const QMimeType type = base.mimeTypeForFile(nomFichier, QMimeDatabase::MatchExtension);
    // The exact type's icon first, then that of its family when the theme lacks it.
    QIcon i = QIcon::fromTheme(type.iconName());
    if (i.isNull())
        i = QIcon::fromTheme(type.genericIconName());
    const QPixmap pm = i.isNull() ? QPixmap() : i.pixmap(Cote, Cote);
    parSuffixe.insert(suffixe, pm);
    return pm;
}
