#include "ChargeurImages.h"

#include "ConvertisseurMetafichier.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace
{
void dire(QString *erreur, const QString &texte)
{
    if (erreur)
        *erreur = texte;
}
} // namespace

bool ChargeurImages::charger(const QString &chemin, QImage &image, QString *erreur)
{
    return chargerReduite(chemin, {}, image, nullptr, erreur);
}

bool ChargeurImages::chargerReduite(const QString &chemin,
    const std::function<QSize(const QSize &naturelle)> &taillePour, QImage &image, QSize *naturelle, QString *erreur)
{
    image = QImage();
    if (naturelle)
        *naturelle = QSize();
    QFile f(chemin);
    if (!QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly)) {
        dire(erreur, QStringLiteral("Fichier introuvable"));
        return false;
    }
    static const bool limite = [] {
        QImageReader::setAllocationLimit(LimiteMo);
        return true;
    }();
    Q_UNUSED(limite);

    const QByteArray debut = f.peek(64);
    if (ConvertisseurMetafichier::estMetafichier(debut)) {
        f.close();
        if (!ConvertisseurMetafichier::convertir(chemin, image) || image.isNull()) {
            dire(erreur, QStringLiteral("Format d'image incorrect"));
            image = QImage();
            return false;
        }
        if (naturelle)
            *naturelle = image.size();
        const QSize voulue = taillePour ? taillePour(image.size()) : QSize();
        if (voulue.isValid() && !voulue.isEmpty() && voulue.width() <= image.width()
            && voulue.height() <= image.height() && voulue != image.size())
            image = image.scaled(voulue, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    // The file's own orientation turns the stored size upright.
    const bool tournee = lecteur.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize droite = tournee ? taille.transposed() : taille;
    if (taillePour && droite.isValid() && !droite.isEmpty()) {
        const QSize voulue = taillePour(droite);
        if (voulue.isValid() && !voulue.isEmpty() && voulue.width() <= droite.width()
            && voulue.height() <= droite.height() && voulue != droite)
            lecteur.setScaledSize(tournee ? voulue.transposed() : voulue);
    }
    if (!lecteur.read(&image) || image.isNull()) {
        dire(erreur, QStringLiteral("Format d'image incorrect"));
        image = QImage();
        return false;
    }
    if (naturelle)
        *naturelle = droite.isValid() && !droite.isEmpty() ? droite : image.size();
    return true;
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
