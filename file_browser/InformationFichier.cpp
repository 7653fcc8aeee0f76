/*
 * Gathers a file's facts and lays them out as the lines of an information box. lire() reads from
 * the native path, but decides from the name whether the file is a picture; texte() then formats
 * the result without touching the disk. A value that could not be read travels as an invalid or
 * negative one, which is how texte() knows to drop its line.
 */
#include "InformationFichier.h"

#include "ChargeurImages.h"
#include "OperationsFichiers.h"
#include "TextesTaille.h"

#include <QChar>
#include <QImage>
#include <QStringList>

bool InformationFichier::estImage(const QString &chemin)
{
    static const QStringList suffixes = { QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".gif"),
        QStringLiteral(".wmf"), QStringLiteral(".emf"), QStringLiteral(".iim") };
    // "photo.JPG" gives ".jpg" and matches; "photo.jpeg" gives "jpeg", without the dot, and does
    // not.
    return suffixes.contains(chemin.right(4).toLower());
}

QString InformationFichier::motAttribut(int attributs)
{
    // The whole value is compared, not its bits: 3 (read-only and hidden) falls to the default,
    // and texte() then leaves the attribute line out.
    switch (attributs) {
    case 0:
        return QStringLiteral("Normal");
    case 1:
        return QStringLiteral("Lecture seule");
    case 2:
        return QStringLiteral("Caché");
    case 4:
        return QStringLiteral("Système");
    case 32:
        return QStringLiteral("Archive");
    default:
        return QString();
    }
}

InformationFichier::Donnees InformationFichier::lire(const QString &nom, const QString &natif)
{
    Donnees d;
    d.image = estImage(nom);
    if (d.image) {
        // Measured without decoding the whole picture.
        QImage petite;
        QSize naturelle;
        // The preview is asked for at 1 x 1 because its pixels are thrown away; the natural size
        // is what counts. On failure d.dimensions stays invalid.
        if (ChargeurImages::chargerApercu(natif, QSize(1, 1), petite, &naturelle))
            d.dimensions = naturelle;
    }
    d.taille = OperationsFichiers::longueur(natif);
    const int a = OperationsFichiers::attributs(natif);
    // The sign is tested first: a negative number such as -1 has its high bits set, so masking it
    // alone could pass for read-only.
    d.attributs = a >= 0 && (a & OperationsFichiers::LectureSeule) ? 1 : 0;
    d.modification = OperationsFichiers::dateModification(natif);
    return d;
}

QString InformationFichier::texte(const QString &nom, const Donnees &d)
{
    const QChar lf(10);
    QString t = QStringLiteral("Fichier : ") + nom + lf;
    // A line whose value could not be read is left out.
    const QString taille = d.taille >= 0 ? TextesTaille::apercu(d.taille) : QString();
    if (d.image) {
        if (d.dimensions.isValid())
            t += QStringLiteral("Dimensions : %1 x %2 pixels").arg(d.dimensions.width()).arg(d.dimensions.height())
                + lf;
        if (!taille.isEmpty()) {
            // Goes by the name's last three characters, so the remark appears for "a.jpg" and
            // "a.JPG" whatever the file really holds.
            const bool jpg = nom.right(3).toUpper() == QLatin1String("JPG");
            t += QStringLiteral("Taille de l'image : ") + taille + (jpg ? QStringLiteral(" (compressé)") : QString())
                + lf;
        }
    } else if (!taille.isEmpty()) {
        t += QStringLiteral("Taille du fichier : ") + taille + lf;
    }
    const QString mot = motAttribut(d.attributs);
    if (!mot.isEmpty())
        t += QStringLiteral("Attribut du fichier : ") + mot + lf;
    if (d.modification.isValid()) {
        t += QStringLiteral("Date de modification : ") + d.modification.toString(QStringLiteral("dd/MM/yyyy")) + lf;
        t += QStringLiteral("Heure de modification : ") + d.modification.toString(QStringLiteral("HH:mm")) + lf;
    }
    return t;
}
