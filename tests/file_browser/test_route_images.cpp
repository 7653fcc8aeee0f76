// A picture slot of the teaching wizard takes a picture from another drive
// through the browser and the drive chooser, as a child would.
#include "ChoisirLecteur.h"
#include "DialoguesFactices.h"
#include "DossierMemorise.h"
#include "EmplacementImage.h"
#include "GrilleFlex.h"
#include "Lecteurs.h"
#include "OuvrirFichier.h"
#include "OuvrirFichierDriveInterface.h"
#include "Plateforme.h"
#include "TestSupport.h"
#include "Unites.h"

#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestRouteImages : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_base { QDir::currentPath() + QStringLiteral("/route-XXXXXX") };
    std::unique_ptr<TempProgramFolder> m_programme;
    std::unique_ptr<DialoguesFactices> m_boites;
    QString m_source;
    std::unique_ptr<QWidget> m_panneau;
    EmplacementImage *m_emplacement = nullptr;

    QString cle(const QString &relatif) const { return m_base.filePath(QStringLiteral("e-cle/") + relatif); }

    static void cliquer(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // Acts in the next modal window, which must be of type T, within 5 s. The
    // window is closed after the action whatever its checks gave, so a failed
    // check never leaves a modal window waiting.
    template <typename T> void quandModal(std::function<void(T *)> action)
    {
        dansLaBoite(
            [action](QDialog *boite) {
                QPointer<QDialog> garde(boite);
                const auto fermer = qScopeGuard([garde] {
                    if (garde && garde->isVisible())
                        garde->close();
                });
                T *w = qobject_cast<T *>(boite);
                QVERIFY2(w, "another window showed");
                action(w);
            },
            5);
    }

    // In the browser: the drive label, the stick's row, its folder, the file.
    void choisirSurLaCle(const QString &nomFichier)
    {
        quandModal<OuvrirFichierDriveInterface>([this, nomFichier](OuvrirFichierDriveInterface *d) {
            quandModal<Unites>([](Unites *u) { cliquer(u->findChild<QLabel *>(QString::fromUtf8("Dénomination3"))); });
            cliquer(d->findChild<QLabel *>(QStringLiteral("ChoixLecteurAvant")));
            QCOMPARE(d->dossier(), QStringLiteral("E:\\"));
            auto *dossiers = d->findChild<GrilleFlex *>(QStringLiteral("Tableau"));
            QTest::mouseClick(dossiers->viewport(), Qt::LeftButton, {},
                dossiers->visualRect(dossiers->model()->index(0, 1)).center());
            QCOMPARE(d->dossier(), QStringLiteral("E:\\Photos"));
            auto *fichiers = d->findChild<GrilleFlex *>(QStringLiteral("Tableau2"));
            const QModelIndexList trouves
                = fichiers->model()->match(fichiers->model()->index(0, 1), Qt::DisplayRole, nomFichier);
            QCOMPARE(trouves.size(), 1);
            QTest::mouseDClick(
                fichiers->viewport(), Qt::LeftButton, {}, fichiers->visualRect(trouves.first()).center());
        });
    }

private slots:
    void initTestCase() { Plateforme::utiliserFactices(true); }
    void cleanupTestCase() { Lecteurs::retablir(); }
    void init()
    {
        QVERIFY(QDir().mkpath(m_base.filePath(QStringLiteral("c-home"))));
        QVERIFY(QDir().mkpath(cle(QStringLiteral("Photos"))));
        Lecteurs::remplacer(m_base.filePath(QStringLiteral("c-home")), { montageRacine(), montageCle(cle(QString())) });
        m_programme = std::make_unique<TempProgramFolder>();
        m_boites = std::make_unique<DialoguesFactices>();
        OuvrirFichier::remplacer(nullptr);
        ChoisirLecteur::remplacer(nullptr);
        m_source.clear();
        m_panneau = std::make_unique<QWidget>();
        m_emplacement
            = new EmplacementImage({ QStringLiteral("Picture15"), QStringLiteral("Picture11"),
                                       QStringLiteral("Label12"), QStringLiteral("MemoOuvrirRep1.tmp"), Qt::white },
                m_source, m_panneau.get());
        m_panneau->show();
    }
    void cleanup()
    {
        QCOMPARE(abandonnerActionsEnAttente(), 0);
        m_panneau.reset();
        m_boites.reset();
        m_programme.reset();
    }

    void imageDUneAutreUnite()
    {
        QImage i(64, 48, QImage::Format_RGB32);
        i.fill(Qt::darkGreen);
        QVERIFY(i.save(cle(QStringLiteral("Photos/vacances.jpg")), "JPG"));
        m_boites->repondreChoix(1);
        choisirSurLaCle(QStringLiteral("vacances.jpg"));
        m_emplacement->clic();
        QCOMPARE(m_emplacement->chemin(), QStringLiteral("E:\\Photos\\vacances.jpg"));
        QCOMPARE(m_emplacement->image().size(), QSize(64, 48));
        QCOMPARE(DossierMemorise::lire(QStringLiteral("MemoOuvrirRep1.tmp")), QStringLiteral("E:\\Photos"));
        QCOMPARE(m_boites->boites(), QStringList { QStringLiteral("MessageMultiQuestion") });

        // The next opening starts in the remembered folder, on the stick.
        quandModal<OuvrirFichierDriveInterface>([](OuvrirFichierDriveInterface *d) {
            QCOMPARE(d->dossier(), QStringLiteral("E:\\Photos"));
            QCOMPARE(d->findChild<QLabel *>(QStringLiteral("ChoixLecteurAvant"))->text(), QStringLiteral("E:  CLE"));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        m_boites->repondreChoix(1);
        m_emplacement->clic();
        QCOMPARE(m_emplacement->chemin(), QStringLiteral("E:\\Photos\\vacances.jpg"));
    }

    // A camera's photo larger than a picture the program decodes whole: the
    // browser previews it and the slot shows it, both from a reduced decoding.
    void tresGrandePhoto()
    {
        QImage orange(12000, 9000, QImage::Format_Indexed8); // a colour JPEG, 100 MB to write it
        orange.setColorTable({ qRgb(230, 120, 20) });
        orange.fill(0);
        QVERIFY(orange.save(cle(QStringLiteral("Photos/grande.jpg")), "JPG", 50));
        orange = QImage();
        m_boites->repondreChoix(1);
        choisirSurLaCle(QStringLiteral("grande.jpg"));
        m_emplacement->clic();
        QCOMPARE(m_boites->boites(), QStringList { QStringLiteral("MessageMultiQuestion") });
        QCOMPARE(m_emplacement->chemin(), QStringLiteral("E:\\Photos\\grande.jpg"));
        QCOMPARE(m_emplacement->image().size(), QSize(6000, 4500));
        QCOMPARE(m_emplacement->tailleDessin(), QSize(106, 80));
    }

    // A picture cut short: the slot says so in French and stays as it was.
    void imageTronquee()
    {
        QByteArray jpeg;
        {
            QBuffer b(&jpeg);
            b.open(QIODevice::WriteOnly);
            QImage i(64, 48, QImage::Format_RGB32);
            i.fill(Qt::red);
            i.save(&b, "JPG");
        }
        QFile f(cle(QStringLiteral("Photos/coupee.jpg")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(jpeg.left(20)) == 20);
        f.close();
        m_boites->repondreChoix(1);
        choisirSurLaCle(QStringLiteral("coupee.jpg"));
        m_emplacement->clic();
        QVERIFY(m_emplacement->estVide());
        QCOMPARE(m_boites->textes().last(), EmplacementImage::texteFormatIncorrect());
    }
};

QTEST_MAIN(TestRouteImages)
#include "test_route_images.moc"
