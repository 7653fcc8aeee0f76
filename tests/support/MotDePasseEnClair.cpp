/*
 * Both public functions go through one scan, which turns the password into its possible byte forms
 * and hands over each readable file that contains one of them. One function collects these files
 * with their bytes; the other returns the first whose bytes differ from an earlier collection. A
 * blank password gives no forms, so nothing is scanned or reported.
 */
#include "MotDePasseEnClair.h"

#include "Win1252.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace
{
QList<QByteArray> formes(const QString &motDePasse)
{
    const QString t = motDePasse.trimmed();
    QList<QByteArray> out;
    if (t.isEmpty())
        return out;
    const auto ajouter = [&out](const QByteArray &b) {
        // Equal forms are kept once: "é" is E9 in both Windows-1252 and Latin-1, then C3 A9 in
        // UTF-8 and E9 00 in UTF-16LE.
        if (!b.isEmpty() && !out.contains(b))
            out << b;
    };
    QByteArray cp;
    if (Win1252::encode(t, cp))
        ajouter(cp);
    ajouter(t.toLatin1());
    ajouter(t.toUtf8());
    ajouter(QByteArray(reinterpret_cast<const char *>(t.utf16()), t.size() * 2)); // little-endian hosts only
    return out;
}

// Calls `f(path, bytes)` for each file holding one of the forms.
template <typename F> void parcourir(const QString &dossier, const QString &motDePasse, F f)
{
    const QList<QByteArray> cherche = formes(motDePasse);
    if (cherche.isEmpty())
        return;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString c = it.next();
        if (QFileInfo(c).isSymLink())
            continue;
        QFile fichier(c);
        if (!fichier.open(QIODevice::ReadOnly))
            continue;
        const QByteArray octets = fichier.readAll();
        for (const QByteArray &forme : cherche)
            if (octets.contains(forme)) {
                f(c, octets);
                // One form is enough; going on would call `f` again for the same file.
                break;
            }
    }
}
} // namespace

QHash<QString, QByteArray> fichiersAvecMotDePasse(const QString &dossier, const QString &motDePasse)
{
    QHash<QString, QByteArray> out;
    parcourir(dossier, motDePasse, [&out](const QString &c, const QByteArray &o) { out.insert(c, o); });
    return out;
}

QString motDePasseEnClair(const QString &dossier, const QString &motDePasse, const QHash<QString, QByteArray> &deja)
{
    QString fautif;
    parcourir(dossier, motDePasse, [&](const QString &c, const QByteArray &o) {
        const auto it = deja.constFind(c);
        if (fautif.isEmpty() && (it == deja.cend() || *it != o))
            fautif = c;
    });
    return fautif;
}
