#include "ChargeurImages.h"

#include "ConvertisseurMetafichier.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>

namespace
{
void dire(QString *erreur, const QString &texte)
{
    if (erreur)
        *erreur = texte;
}
// A regular file opened for reading, under the decoders' allocation limit.
bool ouvrir(QFile &f, QString *erreur)
{
    if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly)) {
        dire(erreur, QStringLiteral("Fichier introuvable"));
        return false;
    }
    QImageReader::setAllocationLimit(ChargeurImages::LimiteMo);
    return true;
}
} // namespace

bool ChargeurImages::charger(const QString &chemin, QImage &image, QString *erreur)
{
    image = QImage();
    QFile f(chemin);
    if (!ouvrir(f, erreur))
        return false;

    const QByteArray debut = f.peek(64);
    if (ConvertisseurMetafichier::estMetafichier(debut)) {
        f.close();
        if (!ConvertisseurMetafichier::convertir(chemin, image) || image.isNull()) {
            dire(erreur, QStringLiteral("Format d'image incorrect"));
            image = QImage();
            return false;
        }
        return true;
    }

    QImageReader lecteur(&f);
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(true);
    if (lecteur.format().isEmpty()) {
        dire(erreur, QStringLiteral("Format d'image incorrect"));
        return false;
    }
    const QSize taille = lecteur.size();
    if (taille.isValid() && qint64(taille.width()) * qint64(taille.height()) * 4 > qint64(LimiteMo) * 1024 * 1024) {
        dire(erreur, QStringLiteral("Mémoire insuffisante"));
        return false;
    }
    if (!lecteur.read(&image) || image.isNull()) {
        dire(erreur, QStringLiteral("Format d'image incorrect"));
        image = QImage();
        return false;
    }
    return true;
}

bool ChargeurImages::chargerApercu(
    const QString &chemin, const QSize &maximum, QImage &image, QSize *naturelle, QString *erreur)
{
    image = QImage();
    QFile f(chemin);
    if (!ouvrir(f, erreur))
        return false;
    const auto reduire = [&](const QImage &entiere) {
        if (naturelle)
            *naturelle = entiere.size();
        image = entiere.width() > maximum.width() || entiere.height() > maximum.height()
            ? entiere.scaled(maximum, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : entiere;
    };
    if (ConvertisseurMetafichier::estMetafichier(f.peek(64))) {
        f.close();
        QImage entiere;
        if (!charger(chemin, entiere, erreur))
            return false;
        reduire(entiere);
        return true;
    }

    QImageReader lecteur(&f);
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(true);
    if (lecteur.format().isEmpty()) {
        dire(erreur, QStringLiteral("Format d'image incorrect"));
        return false;
    }
    const QSize stockee = lecteur.size();
    QSize vue = stockee;
    if (lecteur.transformation() & QImageIOHandler::TransformationRotate90)
        vue.transpose();
    const bool reductible = lecteur.supportsOption(QImageIOHandler::ScaledSize);
    if (stockee.isValid() && (vue.width() > maximum.width() || vue.height() > maximum.height()) && reductible) {
        // Decoded straight at the shown size (JPEG reads a fraction of its blocks).
        const double f = std::min(double(maximum.width()) / vue.width(), double(maximum.height()) / vue.height());
        lecteur.setScaledSize(QSize(std::max(1, int(stockee.width() * f)), std::max(1, int(stockee.height() * f))));
    } else if (stockee.isValid()
        && qint64(stockee.width()) * qint64(stockee.height()) * 4 > qint64(LimiteMo) * 1024 * 1024) {
        dire(erreur, QStringLiteral("Mémoire insuffisante"));
        return false;
    }
    QImage lue;
    if (!lecteur.read(&lue) || lue.isNull()) {
        dire(erreur, QStringLiteral("Format d'image incorrect"));
        return false;
    }
    if (lecteur.scaledSize().isValid()) {
        if (naturelle)
            *naturelle = vue;
        image = lue;
        return true;
    }
    reduire(lue);
    return true;
}

bool ChargeurImages::enregistrerBmp(const QImage &image, const QString &chemin, QString *erreur)
{
    if (image.isNull()) {
        dire(erreur, QStringLiteral("Aucune image à enregistrer"));
        return false;
    }
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) {
        dire(erreur, f.errorString());
        return false;
    }
    QImageWriter ecrivain(&f, "bmp");
    // A bitmap has no alpha worth keeping: flatten on white as the original did.
    QImage aPlat = image;
    if (aPlat.hasAlphaChannel()) {
        QImage fond(aPlat.size(), QImage::Format_RGB32);
        fond.fill(Qt::white);
        QPainter(&fond).drawImage(0, 0, aPlat);
        aPlat = fond;
    }
    if (!ecrivain.write(aPlat.convertToFormat(QImage::Format_RGB32)) || !f.commit()) {
        dire(erreur, QStringLiteral("Impossible d'écrire le fichier"));
        return false;
    }
    return true;
}
