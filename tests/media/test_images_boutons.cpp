/*
 * Checks the button pictures drawn from a key, in their normal and hover states, and the button
 * that shows them. The first tests go through the keys ImagesBoutons knows, those the windows ask
 * for and some it does not know. survolDuBouton() then sends enter and leave events to a
 * BoutonImage and compares what it shows with the picture expected. The last test lays the two
 * sleeping overlays on each face and looks for pixels of the face that still show through.
 */
#include "BoutonImage.h"
#include "DessinVisage.h"
#include "ImagesBoutons.h"

#include <QEnterEvent>
#include <QPainter>
#include <QtTest>

namespace
{

bool memesPixels(const QImage &a, const QImage &b)
{
    // Both sides take the same format first, since QImage compares pixels and not storage.
    // Pictures of different sizes are unequal.
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

int pixelsOpaques(const QImage &img)
{
    const QImage i = img.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    // A pixel counts as soon as it is not fully transparent, so soft edges are included.
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            n += qAlpha(i.pixel(x, y)) > 0;
    return n;
}

// The face with both sleeping overlays laid where the window lays them.
QImage endormi(DessinVisage::Expression e)
{
    QImage img = DessinVisage::visage(e);
    QPainter p(&img);
    p.drawPixmap(DessinVisage::positionPaupieres(), ImagesBoutons::image(QStringLiteral("Paupieres")));
    p.drawPixmap(DessinVisage::positionBoucheSommeil(), ImagesBoutons::image(QStringLiteral("BoucheSommeil")));
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestImagesBoutons : public QObject
{
    Q_OBJECT

private slots:
    void chaqueCleDessineeALaTailleDite()
    {
        const QStringList cles = ImagesBoutons::cles();
        QVERIFY(cles.size() >= 60);
        for (const QString &cle : cles) {
            const QPixmap n = ImagesBoutons::image(cle), s = ImagesBoutons::image(cle, true);
            QVERIFY2(!n.isNull() && !s.isNull(), qPrintable(cle));
            QCOMPARE(n.size(), ImagesBoutons::taille(cle));
            QCOMPARE(s.size(), n.size());
            // More than a tenth of the picture must be drawn: over 160 pixels for a 40 x 40
            // button.
            QVERIFY2(pixelsOpaques(n.toImage()) > n.width() * n.height() / 10, qPrintable(cle));
            // The two overlays are laid on a face and are not buttons, so they may look the same
            // in both states.
            const bool superposition = cle == QLatin1String("Paupieres") || cle == QLatin1String("BoucheSommeil");
            if (!superposition)
                QVERIFY2(
                    !memesPixels(n.toImage(), s.toImage()), qPrintable(cle + QStringLiteral(": hover looks the same")));
        }
    }

    void clesDemandeesParLesFenetres()
    {
        for (const char *cle : { "Fermer", "Deplacement", "Oui", "Non", "Annuler", "Valider", "Ok", "Coche",
                 "CocheVide", "Interrupteur", "InterrupteurArret", "Parametres", "NouvelleBase", "Sauvegarde",
                 "Minimiser", "Quitter", "Precedent", "Suivant", "OuiBase", "NonBase", "LecteurDisquette",
                 "LecteurDisque", "LecteurAmovible", "LecteurOptique", "LecteurReseau", "Dossier" })
            QVERIFY2(ImagesBoutons::existe(QString::fromLatin1(cle)), cle);
        QCOMPARE(ImagesBoutons::taille(QStringLiteral("Quitter")), QSize(75, 75));
        QCOMPARE(ImagesBoutons::taille(QStringLiteral("Fermer")), QSize(40, 40));
        QCOMPARE(ImagesBoutons::taille(QStringLiteral("LecteurOptique")), QSize(16, 16));
    }

    // The hover picture, drawn at the first hover, follows the pointer and a
    // picture changed while the pointer is over the button.
    void survolDuBouton()
    {
        BoutonImage b(QStringLiteral("b"), QStringLiteral("Oui"), nullptr);
        // Compares what the button shows at this moment with the picture of a key in the given
        // state.
        auto montre = [&b](const char *cle, bool survol) {
            return memesPixels(b.pixmap().toImage(), ImagesBoutons::image(QString::fromLatin1(cle), survol).toImage());
        };
        QVERIFY(montre("Oui", false));
        QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QEvent sortie(QEvent::Leave);
        // sendEvent() delivers the event before it returns, so the check can follow without an
        // event loop or a real pointer.
        QCoreApplication::sendEvent(&b, &entree);
        QVERIFY(b.survole() && montre("Oui", true));
        QCoreApplication::sendEvent(&b, &sortie);
        QVERIFY(!b.survole() && montre("Oui", false));
        QCoreApplication::sendEvent(&b, &entree);
        // Changed while hovered: the hover picture of the new key must show at once, and leaving
        // must bring back the new key's normal picture, not that of "Oui".
        b.definirImage(QStringLiteral("Non"));
        QVERIFY(montre("Non", true));
        QCoreApplication::sendEvent(&b, &sortie);
        QVERIFY(montre("Non", false));
    }

    void cleInconnueDonneUnBoutonNeutre()
    {
        for (const QString &cle :
            { QStringLiteral("Inconnu"), QString(), QStringLiteral("Une clé très longue sans image") }) {
            QVERIFY(!ImagesBoutons::existe(cle));
            const QPixmap p = ImagesBoutons::image(cle);
            QVERIFY(!p.isNull());
            // Even an unknown key has a size, and image() must agree with taille() on it.
            QCOMPARE(p.size(), ImagesBoutons::taille(cle));
            QVERIFY(pixelsOpaques(p.toImage()) > 0);
        }
        // Two unknown keys are told apart by their captions.
        QVERIFY(!memesPixels(ImagesBoutons::image(QStringLiteral("Alpha")).toImage(),
            ImagesBoutons::image(QStringLiteral("Omega")).toImage()));
    }

    // Asleep, every face looks the same where the overlays lie: the eyelids
    // hide every pair of eyes and the sleeping mouth every mouth.
    void superpositionsCouvrentYeuxEtBouche()
    {
        // One face serves as the reference for all. The loop also compares it with itself, which
        // gives 0 differences.
        const QImage reference = endormi(DessinVisage::Expression::Original);
        const QRect zones[] = { QRect(DessinVisage::positionPaupieres(),
                                    ImagesBoutons::taille(QStringLiteral("Paupieres"))),
            QRect(DessinVisage::positionBoucheSommeil(), ImagesBoutons::taille(QStringLiteral("BoucheSommeil"))) };
        for (int e = 0; e < DessinVisage::Nombre; ++e) {
            const QImage img = endormi(DessinVisage::Expression(e));
            for (const QRect &z : zones) {
                int differents = 0;
                for (int y = z.top(); y <= z.bottom(); ++y)
                    for (int x = z.left(); x <= z.right(); ++x) {
                        const QRgb a = img.pixel(x, y), b = reference.pixel(x, y);
                        // Adds 1 when the three channel differences together exceed 30: 10 + 10 +
                        // 10 does not count, 11 + 10 + 10 does. Small differences of blending are
                        // thus let through.
                        differents
                            += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 30;
                    }
                // Fewer than one pixel in a hundred may differ: in a zone of 100 x 50, that is 49
                // at most.
                QVERIFY2(differents < z.width() * z.height() / 100,
                    qPrintable(DessinVisage::fichier(DessinVisage::Expression(e)) + QStringLiteral(": ")
                        + QString::number(differents) + QStringLiteral(" pixels show through")));
            }
        }
    }
};

QTEST_MAIN(TestImagesBoutons)
#include "test_images_boutons.moc"
