#include "ChargeurImages.h"

#include "ConvertisseurMetafichier.h"
#include "FichierOrdinaire.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using Echec = ChargeurImages::Echec;

QString texte(Echec echec)
{
    switch (echec) {
    case Echec::Aucun:
        return {};
    case Echec::Introuvable:
        return QStringLiteral("Fichier introuvable");
    case Echec::TropGrande:
        return QStringLiteral("Mémoire insuffisante");
    case Echec::Format:
        break;
    }
    return QStringLiteral("Format d'image incorrect");
}

bool echouer(Echec echec, QString *erreur)
{
    if (erreur)
        *erreur = texte(echec);
    return false;
}

bool dansLaLimite(const QSize &taille)
{
    return qint64(taille.width()) * qint64(taille.height()) * 4 <= qint64(ChargeurImages::LimiteMo) * 1024 * 1024;
}

// What the decoder allocates for a stored size asked at `voulue`: the JPEG
// decoder reads at 1/2, 1/4 or 1/8 of the size when that still covers the
// size asked (as Qt's JPEG reader chooses), every other format at full size.
QSize tailleDecodee(const QByteArray &format, const QSize &stockee, const QSize &voulue)
{
    if (format != "jpeg" || !voulue.isValid() || voulue.isEmpty())
        return stockee;
    const int rapport = std::min(stockee.width() / voulue.width(), stockee.height() / voulue.height());
    const int d = rapport >= 8 ? 8 : rapport >= 4 ? 4 : rapport >= 2 ? 2 : 1;
    return QSize((stockee.width() + d - 1) / d, (stockee.height() + d - 1) / d);
}

// The smallest reduction of a JPEG that its decoder can read within the
// limit, asked so that the decoder takes that scale.
QSize reductionDansLaLimite(const QSize &naturelle)
{
    for (const int d : { 2, 4, 8 }) {
        const QSize voulue(naturelle.width() / d, naturelle.height() / d);
        if (!voulue.isEmpty() && dansLaLimite(tailleDecodee("jpeg", naturelle, voulue)))
            return voulue;
    }
    return {};
}

struct Lecture {
    Echec echec = Echec::Aucun;
    QSize naturelle;
};

// taillePour: the size wanted for a natural (upright) size; its result
// replaces the natural size only when smaller. metafichier converts a
// Windows metafile of the same source.
Lecture lireDe(QIODevice &f, const std::function<bool(QImage &)> &metafichier,
    const std::function<QSize(const QSize &, const QByteArray &)> &taillePour, QImage &image)
{
    static const bool limite = [] {
        QImageReader::setAllocationLimit(ChargeurImages::LimiteMo);
        return true;
    }();
    Q_UNUSED(limite);

    const auto reduite = [&taillePour](const QSize &naturelle, const QByteArray &format) {
        const QSize voulue = taillePour ? taillePour(naturelle, format) : QSize();
        if (voulue.isValid() && !voulue.isEmpty() && voulue.width() <= naturelle.width()
            && voulue.height() <= naturelle.height() && voulue != naturelle)
            return voulue;
        return QSize();
    };

    const QByteArray debut = f.peek(64);
    if (ConvertisseurMetafichier::estMetafichier(debut)) {
        if (!metafichier(image) || image.isNull()) {
            image = QImage();
            return { Echec::Format, {} };
        }
        const QSize naturelle = image.size();
        if (const QSize voulue = reduite(naturelle, QByteArray()); voulue.isValid())
            image = image.scaled(voulue, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return { Echec::Aucun, naturelle };
    }

    QImageReader lecteur(&f);
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(true);
    const QByteArray format = lecteur.format();
    if (format.isEmpty())
        return { Echec::Format, {} };
    const QSize taille = lecteur.size();
    // The file's own orientation turns the stored size upright.
    const bool tournee = lecteur.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize droite = tournee ? taille.transposed() : taille;
    QSize voulue;
    if (droite.isValid() && !droite.isEmpty())
        voulue = reduite(droite, format);
    const QSize stockee = tournee && voulue.isValid() ? voulue.transposed() : voulue;
    if (taille.isValid() && !dansLaLimite(tailleDecodee(format, taille, stockee)))
        return { Echec::TropGrande, {} };
    if (voulue.isValid())
        lecteur.setScaledSize(stockee);
    if (!lecteur.read(&image) || image.isNull()) {
        image = QImage();
        return { Echec::Format, {} };
    }
    return { Echec::Aucun, droite.isValid() && !droite.isEmpty() ? droite : image.size() };
}

Lecture lire(
    const QString &chemin, const std::function<QSize(const QSize &, const QByteArray &)> &taillePour, QImage &image)
{
    image = QImage();
    QFile f(chemin);
    // A regular file only, never waiting on a pipe put there meanwhile.
    if (FichierOrdinaire::ouvrir(f, QIODevice::ReadOnly) != 0)
        return { Echec::Introuvable, {} };
    const auto metafichier = [&f, &chemin](QImage &i) {
        f.close();
        return ConvertisseurMetafichier::convertir(chemin, i);
    };
    return lireDe(f, metafichier, taillePour, image);
}

Lecture lire(
    const QByteArray &octets, const std::function<QSize(const QSize &, const QByteArray &)> &taillePour, QImage &image)
{
    image = QImage();
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    const auto metafichier = [&octets](QImage &i) { return ConvertisseurMetafichier::convertirOctets(octets, i); };
    return lireDe(tampon, metafichier, taillePour, image);
}

// A slot's or a thumbnail's picture: whole when it fits the limit, else a
// JPEG at the reduced scale that fits.
QSize tailleAffichable(const QSize &naturelle, const QByteArray &format)
{
    return format == "jpeg" && !dansLaLimite(naturelle) ? reductionDansLaLimite(naturelle) : QSize();
}

// The largest file lireOctets takes: a bitmap within the limit, with room for
// its header and what a file may carry beside its pixels.
constexpr qint64 TailleFichierMax = (qint64(ChargeurImages::LimiteMo) + 1) * 1024 * 1024;
} // namespace

bool ChargeurImages::charger(const QString &chemin, QImage &image, QString *erreur)
{
    return chargerReduite(chemin, {}, image, nullptr, erreur);
}

bool ChargeurImages::chargerReduite(const QString &chemin,
    const std::function<QSize(const QSize &naturelle)> &taillePour, QImage &image, QSize *naturelle, QString *erreur)
{
    const Lecture l = lire(chemin,
        taillePour ? [&taillePour](const QSize &n, const QByteArray &) { return taillePour(n); }
                   : std::function<QSize(const QSize &, const QByteArray &)>(),
        image);
    if (naturelle)
        *naturelle = l.naturelle;
    return l.echec == Echec::Aucun || echouer(l.echec, erreur);
}

ChargeurImages::Echec ChargeurImages::chargerAffichable(const QString &chemin, QImage &image, QSize *naturelle)
{
    const Lecture l = lire(chemin, tailleAffichable, image);
    if (naturelle)
        *naturelle = l.naturelle;
    return l.echec;
}

ChargeurImages::Echec ChargeurImages::chargerAffichable(const QByteArray &octets, QImage &image, QSize *naturelle)
{
    const Lecture l = lire(octets, tailleAffichable, image);
    if (naturelle)
        *naturelle = l.naturelle;
    return l.echec;
}

ChargeurImages::Echec ChargeurImages::chargerAuPlus(
    const QString &chemin, const QSize &maximum, QImage &image, QSize *naturelle)
{
    const auto taille = [&maximum](const QSize &n, const QByteArray &format) {
        QSize voulue = n;
        if (maximum.isValid() && (n.width() > maximum.width() || n.height() > maximum.height()))
            voulue = n.scaled(maximum, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        if (format == "jpeg" && !dansLaLimite(tailleDecodee(format, n, voulue == n ? QSize() : voulue))) {
            // Below the size asked, since that size would pass the limit.
            if (const QSize r = reductionDansLaLimite(n); r.isValid())
                voulue = r.boundedTo(voulue);
        }
        return voulue;
    };
    const Lecture l = lire(chemin, taille, image);
    if (naturelle)
        *naturelle = l.naturelle;
    return l.echec;
}

ChargeurImages::Echec ChargeurImages::lireOctets(const QString &chemin, QByteArray &octets)
{
    octets.clear();
    // A pipe or a device put in the file's place is refused, never waited on.
    const int fd = FichierOrdinaire::ouvrir(chemin, O_RDONLY);
    if (fd < 0)
        return Echec::Introuvable;
    const auto fermer = [fd](Echec echec) {
        ::close(fd);
        return echec;
    };
    struct stat etat = {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode))
        return fermer(Echec::Introuvable);
    if (etat.st_size > TailleFichierMax)
        return fermer(Echec::TropGrande);
    QByteArray lus;
    lus.reserve(qsizetype(etat.st_size));
    char tampon[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fermer(Echec::Introuvable);
        if (n == 0)
            break;
        // A file still growing is read no further than a picture can be.
        if (lus.size() + n > TailleFichierMax)
            return fermer(Echec::TropGrande);
        lus.append(tampon, n);
    }
    ::close(fd);
    octets = lus;
    return Echec::Aucun;
}

bool ChargeurImages::chargerApercu(
    const QString &chemin, const QSize &maximum, QImage &image, QSize *naturelle, QString *erreur)
{
    const auto taille = [&maximum](const QSize &n) {
        if (n.width() <= maximum.width() && n.height() <= maximum.height())
            return n;
        return n.scaled(maximum, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    };
    return chargerReduite(chemin, taille, image, naturelle, erreur);
}

bool ChargeurImages::enregistrerBmp(const QImage &image, const QString &chemin, QString *erreur)
{
    const auto dire = [erreur](const QString &texte) {
        if (erreur)
            *erreur = texte;
        return false;
    };
    if (image.isNull())
        return dire(QStringLiteral("Aucune image à enregistrer"));
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return dire(f.errorString());
    QImageWriter ecrivain(&f, "bmp");
    // A bitmap has no alpha worth keeping: flatten on white as the original did.
    QImage aPlat = image;
    if (aPlat.hasAlphaChannel()) {
        QImage fond(aPlat.size(), QImage::Format_RGB32);
        fond.fill(Qt::white);
        QPainter(&fond).drawImage(0, 0, aPlat);
        aPlat = fond;
    }
    if (!ecrivain.write(aPlat.convertToFormat(QImage::Format_RGB32)) || !f.commit())
        return dire(QStringLiteral("Impossible d'écrire le fichier"));
    return true;
}
