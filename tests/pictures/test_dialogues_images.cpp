/*
 * Checks what DialoguesImages writes for the dialogs it opens and how it reads the printer
 * dialog's answer. No window appears: init() replaces the message boxes, the printers and the
 * program starter with recorders, and each test sets its own handler for the picture dialogs. The
 * records on disk are the only channel between the caller and a dialog, so the tests read and
 * write them directly.
 */
#include "Dialogues.h"
#include "DialoguesImages.h"
#include "EchangeImpression.h"
#include "EchangeMessage.h"
#include "ImageAImprimer.h"
#include "ImprimanteCourante.h"
#include "Imprimantes.h"
#include "ListeImages.h"
#include "Programmes.h"
#include "RecordFile.h"
#include "TestSupport.h"

#include <QImage>
#include <QListWidget>
#include <QtTest>

class TestDialoguesImages : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Qt Test runs all the tests on one object, so the fields keep their values from one test
        // to the next unless cleared.
        m_dialogues.clear();
        m_messages.clear();
        Imprimantes::remplacer({ QStringLiteral("Bureau"), QStringLiteral("Salon") }, QStringLiteral("Bureau"));
        Dialogues::remplacer([this](const QString &) { m_messages << EchangeMessage::lireRequete().texte; });
        m_demarres = 0;
        Programmes::remplacer([this](const QString &, const QStringList &, bool) { return ++m_demarres > 0; });
    }
    void cleanup()
    {
        // The handlers hold this object, and some hold a test's local variables by reference, so
        // none may outlive the test.
        Programmes::remplacer(nullptr);
        DialoguesImages::remplacer(nullptr);
        Dialogues::remplacer(nullptr);
        Imprimantes::retablir();
    }

    void requestRecords();
    void printerChoiceAnswer();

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
    // One record of 1000 bytes: the three names set above are replaced, not added to.
    QCOMPARE(dir.read("Fichier images.tmp").size(), 1000);
    const QString agrandie = dir.file(QStringLiteral("ImageAgrandie.tmp"));
    const QStringList attendus { QStringLiteral("photo.img"), QStringLiteral("Max"), QString(), QStringLiteral("1") };
    // Records are numbered from 1, so attendus[0] is record 1.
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
        // Leaves an old "Ok" behind. If it were not emptied before the dialog opens, the case that
        // writes nothing would read as accepted.
        EchangeImpression::ecrire(QStringLiteral("Ok"), QStringLiteral("2"));
        DialoguesImages::remplacer([&](const QString &d) {
            QCOMPARE(d, QStringLiteral("DirectPrint"));
            QCOMPARE(EchangeImpression::lirePremier(), QString());
            QCOMPARE(EchangeImpression::lireCopies(), QString());
            if (!cas.reponse.isEmpty())
                EchangeImpression::ecrire(cas.reponse, QStringLiteral("1"));
        });
        // Only the exact "Ok" accepts: "ok" in lower case is a cancel.
        QCOMPARE(DialoguesImages::choisirImprimante(), cas.choisie);
    }
}

QTEST_MAIN(TestDialoguesImages)
#include "test_dialogues_images.moc"
