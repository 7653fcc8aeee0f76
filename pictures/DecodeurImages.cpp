/*
 * Decodes one picture at a time on the global thread pool and hands it over on this object's own
 * thread. anticiper() starts a decoding and keeps its future, obtenir() adds a callback, and
 * livrer() joins the two, called from obtenir() when the picture is ready or by the watcher when
 * it ends.
 */
#include "DecodeurImages.h"

#include "ChargeurImages.h"

#include <QPromise>
#include <QThreadPool>

#include <memory>

DecodeurImages::DecodeurImages(QObject *parent)
    : QObject(parent)
{
    connect(&m_veilleur, &QFutureWatcher<ImageDecodee>::finished, this, &DecodeurImages::livrer);
}

DecodeurImages::~DecodeurImages()
{
    // A decoding under way ends on its own and its picture is dropped: the
    // worker holds nothing of this object.
    abandonner();
}

ImageDecodee DecodeurImages::decoder(const QString &chemin, const TaillePour &taille)
{
    ImageDecodee d;
    d.chemin = chemin;
    d.ok = ChargeurImages::chargerReduite(chemin, taille, d.image, &d.naturelle);
    // QPainter draws these two formats fastest, so the conversion is paid for here and not at each
    // paint.
    if (d.ok && d.image.format() != QImage::Format_RGB32 && d.image.format() != QImage::Format_ARGB32_Premultiplied)
        d.image = std::move(d.image).convertToFormat(
            d.image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return d;
}

void DecodeurImages::anticiper(const QString &chemin, const TaillePour &taille)
{
    if (chemin.isEmpty() || chemin == m_chemin)
        return;
    // The watcher lets go of the old future before the path changes, so the end of the old
    // decoding is not taken for the new one.
    m_veilleur.setFuture(QFuture<ImageDecodee>());
    m_chemin = chemin;
    auto promesse = std::make_shared<QPromise<ImageDecodee>>();
    m_futur = promesse->future();
    promesse->start();
    QThreadPool::globalInstance()->start([promesse, chemin, taille] {
        promesse->addResult(decoder(chemin, taille));
        promesse->finish();
    });
    m_veilleur.setFuture(m_futur);
}

void DecodeurImages::obtenir(
    const QString &chemin, const TaillePour &taille, std::function<void(const ImageDecodee &)> pret)
{
    anticiper(chemin, taille);
    m_pret = std::move(pret);
    if (m_futur.isFinished())
        livrer();
}

void DecodeurImages::abandonner()
{
    m_pret = nullptr;
    m_chemin.clear();
    m_veilleur.setFuture(QFuture<ImageDecodee>());
    m_futur = QFuture<ImageDecodee>();
}

qsizetype DecodeurImages::octetsAnticipes() const
{
    if (m_chemin.isEmpty() || !m_futur.isFinished() || m_futur.resultCount() < 1)
        return 0;
    return m_futur.result().image.sizeInBytes();
}

void DecodeurImages::livrer()
{
    if (!m_pret || m_chemin.isEmpty() || !m_futur.isFinished())
        return;
    ImageDecodee d;
    // Without a result the callback still gets the path, with ok left false.
    if (m_futur.resultCount() > 0)
        d = m_futur.result();
    else
        d.chemin = m_chemin;
    // The state is cleared before the callback runs, so the callback can ask for another picture
    // without this delivery wiping its request.
    auto pret = std::move(m_pret);
    abandonner();
    pret(d);
}
