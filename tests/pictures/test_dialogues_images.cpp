#include "ChoixImprimanteProvisoire.h"
#include "Dialogues.h"
#include "DialoguesImages.h"
#include "EchangeImpression.h"
#include "EchangeMessage.h"
#include "ImageAImprimer.h"
#include "ImpressionImageProvisoire.h"
#include "ImprimanteCourante.h"
#include "Imprimantes.h"
#include "ListeImages.h"
#include "Programmes.h"
#include "RecordFile.h"
#include "TestSupport.h"

#include <QImage>
#include <QListWidget>
#include <QtTest>

namespace
{

// Pages in a PDF written by the fake printers; 0 when nothing was printed.
int pagesPdf(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray d = f.readAll();
    return int(d.count("/Type /Page") - d.count("/Type /Pages"));
}

} // namespace

class TestDialoguesImages : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_dialogues.clear();
        m_messages.clear();
        Imprimantes::remplacer({ QStringLiteral("Bureau"), QStringLiteral("Salon") }, QStringLiteral("Bureau"));
        Dialogues::remplacer([this](const QString &) { m_messages << EchangeMessage::lireRequete().texte; });
        m_demarres = 0;
        Programmes::remplacer([this](const QString &, const QStringList &, bool) { return ++m_demarres > 0; });
    }
    void cleanup()
    {
        Programmes::remplacer(nullptr);
        DialoguesImages::remplacer(nullptr);
        Dialogues::remplacer(nullptr);
        Imprimantes::retablir();
    }

    void requestRecords();
    void printerChoiceAnswer();
    void standInPrinterChoice();
    void standInPicturePrint();

private:
    QStringList m_dialogues;
    QStringList m_messages;
    int m_demarres = 0;
};

void TestDialoguesImages::requestRecords()
{
    TempProgramFolder dir;
    DialoguesImages::remplacer([this](const QString &d) { m_dialogues << d; });
    ListeImages::remplacer({ QStringLiteral("a.img"), QStringLiteral("b.img"), QStringLiteral("c.img") });

    DialoguesImages::agrandir(QStringLiteral("photo.img"));
    QCOMPARE(m_dialogues, QStringList { QStringLiteral("ImageAgrandie") });
    QCOMPARE(ListeImages::lire(), QStringList { QStringLiteral("photo.img") });
    QCOMPARE(dir.read("Fichier images.tmp").size(), 1000);
    const QString agrandie = dir.file(QStringLiteral("ImageAgrandie.tmp"));
    const QStringList attendus { QStringLiteral("photo.img"), QStringLiteral("Max"), QString(), QStringLiteral("1") };
    for (int i = 0; i < attendus.size(); ++i)
        QCOMPARE(RecordFile::read(agrandie, 300, i + 1), attendus.at(i));

    DialoguesImages::imprimerImage(QStringLiteral("photo.img"), QStringLiteral("Image de la vignette.000"));
    QCOMPARE(m_dialogues.last(), QStringLiteral("ImprimerAlbumInterface"));
    QCOMPARE(dir.read("PathPhotoInterface.fch"),
        textRecord("photo.img", 1000) + textRecord("Image de la vignette.000", 1000));
}

void TestDialoguesImages::printerChoiceAnswer()
{
    TempProgramFolder dir;
    struct Cas {
        QString reponse;
        bool choisie;
    };
    // A dialog that writes nothing leaves the emptied records: cancelled.
    for (const Cas &cas :
        { Cas { QStringLiteral("Ok"), true }, Cas { QString(), false }, Cas { QStringLiteral("ok"), false } }) {
        EchangeImpression::ecrire(QStringLiteral("Ok"), QStringLiteral("2"));
        DialoguesImages::remplacer([&](const QString &d) {
            QCOMPARE(d, QStringLiteral("DirectPrint"));
            QCOMPARE(EchangeImpression::lirePremier(), QString());
            QCOMPARE(EchangeImpression::lireCopies(), QString());
            if (!cas.reponse.isEmpty())
                EchangeImpression::ecrire(cas.reponse, QStringLiteral("1"));
        });
        QCOMPARE(DialoguesImages::choisirImprimante(), cas.choisie);
    }
}

void TestDialoguesImages::standInPrinterChoice()
{
    TempProgramFolder dir;
    ImprimanteCourante::choisir(QStringLiteral("Bureau"));
    {
        ChoixImprimanteProvisoire choix;
        auto *liste = choix.findChild<QListWidget *>();
        QCOMPARE(liste->count(), 2);
        QVERIFY(liste->item(0)->font().bold()); // the current printer
        QVERIFY(!liste->item(1)->font().bold());
        liste->setCurrentRow(1);
        choix.imprimer();
        QCOMPARE(choix.result(), int(QDialog::Accepted));
        QCOMPARE(ImprimanteCourante::nom(), QStringLiteral("Salon"));
        QCOMPARE(EchangeImpression::lirePremier(), QStringLiteral("Ok"));
        QCOMPARE(EchangeImpression::lireCopies(), QStringLiteral("1"));
    }
    {
        ChoixImprimanteProvisoire choix;
        choix.reject(); // Escape and the close button
        QCOMPARE(EchangeImpression::lirePremier(), QString());
        QCOMPARE(EchangeImpression::lireCopies(), QString());
    }
    // No printer at all: the choice says so and stays open.
    Imprimantes::remplacer({}, QString());
    ChoixImprimanteProvisoire choix;
    choix.imprimer();
    QCOMPARE(m_messages, QStringList { QStringLiteral("Aucune imprimante n'est installée sur votre système.") });
    QCOMPARE(m_demarres, 1); // the printers folder
    QCOMPARE(choix.result(), 0);
    QCOMPARE(EchangeImpression::lirePremier(), QString());
}

void TestDialoguesImages::standInPicturePrint()
{
    TempProgramFolder dir;
    const QString pdf = dir.file(QStringLiteral("sortie.pdf"));
    ImprimanteCourante::setSortiePdf(pdf);
    QImage image(90, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(dir.file(QStringLiteral("photo.img")), "PNG"));
    dir.write("casse.img", "not a picture");

    QString reponse;
    DialoguesImages::remplacer([&](const QString &d) {
        m_dialogues << d;
        ImprimanteCourante::choisir(QStringLiteral("Salon"));
        EchangeImpression::ecrire(reponse, QStringLiteral("1"));
    });
    ImageAImprimer demande { QStringLiteral("photo.img"), QStringLiteral("Image de la vignette.000") };
    demande.ecrire();

    ImpressionImageProvisoire::imprimer(DialoguesImages::choisirImprimante); // printer choice cancelled
    QCOMPARE(m_dialogues, QStringList { QStringLiteral("DirectPrint") });
    QCOMPARE(pagesPdf(pdf), 0);

    reponse = QStringLiteral("Ok");
    ImpressionImageProvisoire::imprimer(DialoguesImages::choisirImprimante);
    QCOMPARE(pagesPdf(pdf), 1);

    // An unreadable picture is reported before any printer is asked for.
    QFile::remove(pdf);
    m_dialogues.clear();
    ImageAImprimer { QStringLiteral("casse.img"), QStringLiteral("Image de la vignette.000") }.ecrire();
    ImpressionImageProvisoire::imprimer(DialoguesImages::choisirImprimante);
    QVERIFY(m_dialogues.isEmpty());
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(pagesPdf(pdf), 0);
}

QTEST_MAIN(TestDialoguesImages)
#include "test_dialogues_images.moc"
