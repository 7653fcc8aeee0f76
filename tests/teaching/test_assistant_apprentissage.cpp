#include "AssistantApprentissage.h"
#include "Base.h"
#include "DialoguesFactices.h"
#include "DossierMemorise.h"
#include "DossierProgramme.h"
#include "EchangeOuvrir.h"
#include "EmplacementImage.h"
#include "EtapeActions.h"
#include "EtapeTexte.h"
#include "FichierNpa.h"
#include "LimiteTailleFichiers.h"
#include "MotDePasse.h"
#include "MotDePasseEnClair.h"
#include "OuvrirFichier.h"
#include "Pause.h"
#include "PressePapiers.h"
#include "RechercheReponses.h"
#include "RecordFile.h"
#include "ServicesFactices.h"
#include "ServicesFenetre.h"
#include "TestSupport.h"
#include "TexteReponse.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

namespace
{

// The faces, sounds and note picture of the built program folder, for the pictures.
void copierMedia(const TempProgramFolder &dir)
{
    // ZK_PROGRAM_DIR comes from the build. QFile::copy does not overwrite, which suits a folder
    // created afresh for the test.
    const QDir source(QStringLiteral(ZK_PROGRAM_DIR));
    for (const QString &f :
        source.entryList({ QStringLiteral("*.ima"), QStringLiteral("note_musique.bmp") }, QDir::Files))
        QFile::copy(source.filePath(f), dir.file(f));
}

// The default 40 x 30 is relied on by the tests that check drawn, copied and stored sizes, so
// changing it changes their expected numbers. RGB32 has no alpha, which keeps colour comparisons
// simple.
QImage couleurUnie(QColor c, QSize s = QSize(40, 30))
{
    QImage img(s, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Larger than an answer's side file and the message boxes' exchange files,
// smaller than the picture the slot takes.
constexpr int LimiteEcriture = 16 * 1024;

// Names the side files a save has left in the folder. Temporaire.img is taken out because pasting
// a picture into a slot creates it, before any save, so an empty list means that no answer or
// picture file remains.
QStringList fichiersImg(const TempProgramFolder &dir)
{
    QStringList out = QDir(dir.path()).entryList({ QStringLiteral("*.img"), QStringLiteral("*.txt") }, QDir::Files);
    out.removeAll(QStringLiteral("Temporaire.img"));
    return out;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and once per row for those
// with a _data slot. State can therefore pass between the lines of one test but not from one test
// or row to the next, apart from global settings, which init() and cleanup() put back.
class TestAssistantApprentissage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_dir;
    // The assistant is built on this object and records its sounds, speech and current base in it,
    // so it has to outlive the window that holds the assistant.
    std::unique_ptr<ServicesFactices> m_services;
    std::unique_ptr<QWidget> m_fenetre;
    // A child of m_fenetre, which deletes it through Qt parentage; deleting it here as well would
    // free it twice. It is valid from init() until m_fenetre is reset.
    AssistantApprentissage *m_a = nullptr;
    std::unique_ptr<DialoguesFactices> m_dialogues;

    // The step widgets belong to the assistant, so they are asked for on each use rather than kept
    // across tests.
    EtapeTexte *texte() { return m_a->etapeTexte(); }
    EtapeActions *actions() { return m_a->etapeActions(); }

    // Face step to the actions step with an answer and keywords.
    void jusquAuxActions(const QString &reponse = QStringLiteral("Un chat est un animal."),
        const QString &motsCles = QStringLiteral("chat"))
    {
        // Opening comes first and gives the question, which the restart and saving tests later
        // expect word for word.
        m_a->ouvrir(QStringLiteral("Qu'est-ce qu'un chat ?"));
        // Two clicks pass the face and the sound steps with their first rows, which leaves the
        // entry without a sound.
        m_a->Image25_Click();
        m_a->Image25_Click();
        // Text is set directly, without a click in the box, so the Enter lock of the keyword box
        // is not touched on the way.
        texte()->boiteReponse()->setPlainText(reponse);
        texte()->boiteMotsCles()->setPlainText(motsCles);
        m_a->Image25_Click();
        // A failed QCOMPARE returns from this helper only: the failure is recorded, but the
        // calling test goes on with its next line.
        QCOMPARE(m_a->etape(), AssistantApprentissage::Etape::Actions);
    }

    // The mouse event goes straight to the widget given. For a multi-line box that must be its
    // viewport, since a QPlainTextEdit receives its clicks there.
    void cliquer(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

private slots:
    void init()
    {
        // Pauses then take no real time, yet the lengths asked for are still recorded in
        // Pause::demandes(). It is set again for each test because one of them changes it.
        Pause::definirEchelle(0);
        m_dir = std::make_unique<TempProgramFolder>();
        m_services = std::make_unique<ServicesFactices>();
        m_services->attendreLesPauses = true;
        m_fenetre = std::make_unique<QWidget>();
        m_fenetre->resize(493, 842);
        // The reference to the services and the parent window are both needed here, hence the
        // order of creation above.
        m_a = new AssistantApprentissage(*m_services, m_fenetre.get());
        // isVisible() is false for any child of a window that is not shown, so the visibility
        // checks depend on this call.
        m_fenetre->show();
        m_dialogues = std::make_unique<DialoguesFactices>();
        // When a check fails in init(), Qt Test does not run the test function, so no test starts
        // without its base.
        QVERIFY(Base::creer(QStringLiteral("Animaux"), true));
    }
    void cleanup()
    {
        // The replacement browsers are lambdas that capture locals of the test by reference; they
        // must be dropped before anything can call them after the test has returned.
        OuvrirFichier::remplacer(nullptr);
        m_dialogues.reset();
        // Deletes the assistant while the services it refers to and the folder it works in still
        // exist; both go afterwards.
        m_fenetre.reset();
        m_services.reset();
        m_dir.reset();
    }

    void navigationSansBouclage()
    {
        m_a->ouvrir(QStringLiteral("Bonjour ?"));
        QVERIFY(m_a->estAffiche());
        QCOMPARE(m_a->findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("Bonjour ?"));
        auto *legende = m_a->findChild<QLabel *>(QStringLiteral("Label5"));
        auto *precedent = m_a->findChild<QWidget *>(QStringLiteral("Image16"));
        auto *suivant = m_a->findChild<QWidget *>(QStringLiteral("Image17"));

        // Already on row 1: going back must stay there and not wrap round to the last face.
        cliquer(precedent);
        QCOMPARE(m_a->visageChoisi(), 1);
        // A double click is a click then a double-click event: two rows.
        cliquer(suivant);
        // Row 1 to 2 with the click above, then 2 to 3 with this event. Were the double-click
        // event ignored, fast clicking would lose rows.
        QTest::mouseDClick(suivant, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_a->visageChoisi(), 3);
        // Seven of the twelve clicks go from row 3 to row 10; the other five must leave it there.
        for (int i = 0; i < 12; ++i)
            cliquer(suivant);
        QCOMPARE(m_a->visageChoisi(), 10);
        QCOMPARE(legende->text(), QStringLiteral("Je me sens triste"));

        m_a->Image25_Click();
        QCOMPARE(m_a->etape(), AssistantApprentissage::Etape::Son);
        QCOMPARE(legende->text(), QStringLiteral("Pas de son !"));
        cliquer(precedent);
        QCOMPARE(m_a->sonChoisi(), 1);
        // Far more clicks than rows: 28 of them go from row 1 to row 29, and the other 12 hit the
        // end.
        for (int i = 0; i < 40; ++i)
            cliquer(suivant);
        QCOMPARE(m_a->sonChoisi(), 29);
        // One sound for each row from 2 to 29, so 28 in all. A click at either end that moves
        // nothing must play nothing, otherwise the count would be higher.
        QCOMPARE(m_services->journal.filter(QStringLiteral("son ")).size(), 28);
        QCOMPARE(m_services->journal.last(), QStringLiteral("son Voici ce que j'ai trouvé.wav"));

        // The list: 29 rows, "Pas de son" first; picking it stops the sound.
        m_a->Image28_Click();
        auto *liste = m_a->findChild<QListWidget *>(QStringLiteral("List1"));
        QVERIFY(m_a->listeAffichee());
        QCOMPARE(liste->count(), 29);
        QCOMPARE(liste->item(0)->text(), QStringLiteral("Pas de son"));
        // List rows count from 0 and choices from 1, so row 0 is sound 1, the silent one.
        m_a->List1_Click(0);
        QCOMPARE(m_a->sonChoisi(), 1);
        QCOMPARE(m_services->journal.last(), QStringLiteral("arret"));
        // Picking leaves the list open, so that several sounds can be tried in turn; the next
        // arrow click closes it.
        QVERIFY(m_a->listeAffichee());
        cliquer(suivant);
        QVERIFY(!m_a->listeAffichee());
    }

    void etapeTexteExigeReponseEtMotsCles_data()
    {
        // The last column says whether the step lets the child through. A box counts as unfilled
        // when its text, without the blanks around it, is empty or exactly the prompt: "  Ecris
        // ici !  " is refused, while "ecris ici !" and "Ecris ici ! oui" are taken as real text.
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<QString>("motsCles");
        QTest::addColumn<bool>("passe");
        QTest::newRow("invites") << "Ecris ici !"
                                 << "Ecris ici !" << false;
        QTest::newRow("invite avec blancs") << "  Ecris ici !  "
                                            << "chat" << false;
        QTest::newRow("blancs") << "   "
                                << "chat" << false;
        QTest::newRow("mots-cles invite") << "Oui"
                                          << "  Ecris ici !  " << false;
        QTest::newRow("invite modifiee") << "Ecris ici ! oui"
                                         << "chat" << true;
        QTest::newRow("autre casse") << "ecris ici !"
                                     << "chat" << true;
    }
    void etapeTexteExigeReponseEtMotsCles()
    {
        QFETCH(QString, reponse);
        QFETCH(QString, motsCles);
        QFETCH(bool, passe);
        m_a->ouvrir(QStringLiteral("Q"));
        m_a->Image25_Click();
        m_a->Image25_Click();
        QCOMPARE(m_a->etape(), AssistantApprentissage::Etape::Texte);
        texte()->boiteReponse()->setPlainText(reponse);
        texte()->boiteMotsCles()->setPlainText(motsCles);
        // The same button validates the text: it either moves on to the actions or stays on this
        // step and shows Label9.
        m_a->Image25_Click();
        auto *avertissement = m_a->findChild<QLabel *>(QStringLiteral("Label9"));
        QCOMPARE(m_a->etape() == AssistantApprentissage::Etape::Actions, passe);
        QCOMPARE(avertissement->isVisible(), !passe);
        if (!passe) {
            // A click in a box takes the warning away.
            cliquer(texte()->boiteReponse()->viewport());
            QVERIFY(!avertissement->isVisible());
        }
    }

    void clicEnleveInvite_data()
    {
        // The prompt is cleared only when the text matches it once outer spaces are removed. A
        // line break is not such a space: "Ecris ici !\n" stays as it is, like a prompt in another
        // case or without its mark, so that text the child typed is not lost by a click.
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("apres");
        QTest::newRow("invite") << "Ecris ici !"
                                << "";
        QTest::newRow("invite et blancs") << "  Ecris ici !  "
                                          << "";
        QTest::newRow("autre casse") << "ecris ici !"
                                     << "ecris ici !";
        QTest::newRow("sans point") << "Ecris ici"
                                    << "Ecris ici";
        QTest::newRow("saut de ligne") << "Ecris ici !\n"
                                       << "Ecris ici !\n";
        QTest::newRow("texte") << "Un chat"
                               << "Un chat";
    }
    void clicEnleveInvite()
    {
        QFETCH(QString, avant);
        QFETCH(QString, apres);
        m_a->ouvrir(QStringLiteral("Q"));
        m_a->Image25_Click();
        m_a->Image25_Click();
        // Both boxes follow the same rule, so each goes through every row.
        for (QPlainTextEdit *b : { texte()->boiteReponse(), texte()->boiteMotsCles() }) {
            b->setPlainText(avant);
            cliquer(b->viewport());
            QCOMPARE(b->toPlainText(), apres);
        }
    }

    void entreeBloqueeApresClicMotsCles()
    {
        m_a->ouvrir(QStringLiteral("Q"));
        m_a->Image25_Click();
        m_a->Image25_Click();
        QPlainTextEdit *reponse = texte()->boiteReponse();
        QPlainTextEdit *motsCles = texte()->boiteMotsCles();
        QCOMPARE(m_services->e.blocageEntreeMotsCles, 0);

        // The click does two things: it removes the prompt, so that the box holds just what is
        // typed next, and it raises the lock that keeps keywords on one line.
        cliquer(motsCles->viewport());
        QCOMPARE(m_services->e.blocageEntreeMotsCles, 1);
        motsCles->setFocus();
        QTest::keyClicks(motsCles, QStringLiteral("chat"));
        // Swallowed by the lock: " chien" then lands on the same line, giving "chat chien". The
        // leading blank is typed because Enter adds no separator.
        QTest::keyClick(motsCles, Qt::Key_Return);
        QTest::keyClicks(motsCles, QStringLiteral(" chien"));
        QCOMPARE(motsCles->toPlainText(), QStringLiteral("chat chien"));

        // Reached by Tab after the keyword box: still one line.
        reponse->setFocus();
        QTest::keyClick(reponse, Qt::Key_Return);
        QVERIFY(!reponse->toPlainText().contains(QLatin1Char('\n')));

        // The lock is one value shared by both boxes, and focus alone did not lower it above. A
        // click in the answer box does, and Enter works there again.
        cliquer(reponse->viewport());
        QCOMPARE(m_services->e.blocageEntreeMotsCles, 0);
        // The click has also removed the prompt, which is why the box ends up with exactly "a", a
        // line break and "b".
        QTest::keyClicks(reponse, QStringLiteral("a"));
        QTest::keyClick(reponse, Qt::Key_Return);
        QTest::keyClicks(reponse, QStringLiteral("b"));
        QCOMPARE(reponse->toPlainText(), QStringLiteral("a\nb"));
    }

    // A word dragged into the full answer box is refused, the drag getting no
    // action back (its source keeps it); into the keyword box with room for
    // part of it, a copy of that part comes in where it was dropped.
    void depotDansUneBoitePleine()
    {
        m_a->ouvrir(QStringLiteral("Q"));
        m_a->Image25_Click();
        m_a->Image25_Click();
        QPlainTextEdit *reponse = texte()->boiteReponse();
        QPlainTextEdit *motsCles = texte()->boiteMotsCles();
        // Filled to the last character, so there is no room for even a part of the word.
        const QString pleine(EtapeTexte::MaxReponse, QLatin1Char('r'));
        reponse->setPlainText(pleine);
        // Leaves room for three characters: of "chat", "cha" fits and the "t" does not.
        const QString presque(EtapeTexte::MaxMotsCles - 3, QLatin1Char('m'));
        motsCles->setPlainText(presque);

        const Depot refuse = deposerDAilleurs(reponse->viewport(), QPoint(5, 5), QStringLiteral("chat"));
        // The refusal has to come when the drag enters as well as at the drop, so that the drag is
        // turned down before the button is released.
        QVERIFY(!refuse.entreeAcceptee && !refuse.accepte);
        QCOMPARE(reponse->toPlainText(), pleine);
        // A new cursor stands at the start of the document, and cursorRect() is in viewport
        // coordinates, as the drop point must be. The text is therefore expected in front of the
        // existing letters.
        QTextCursor debut(motsCles->document());
        const Depot copie
            = deposerDAilleurs(motsCles->viewport(), motsCles->cursorRect(debut).center(), QStringLiteral("chat"));
        // The drag proposes a move by default. Answering with a copy keeps the source from
        // deleting its word, of which only three letters have arrived.
        QCOMPARE(copie.action, Qt::CopyAction);
        QCOMPARE(motsCles->toPlainText(), QStringLiteral("cha") + presque);
    }

    void lienIncompletArreteEnregistrement_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("message");
        // Each row fills one half of the link and names the box of the other half, where the
        // message must appear. The untouched name prompt and an address made of blanks both count
        // as missing.
        QTest::newRow("sans nom") << "www.chats.fr" << EtapeActions::inviteNomLien() << "Text7"
                                  << "Tu dois taper un nom pour ce lien !";
        QTest::newRow("sans adresse") << "  "
                                      << "Les chats"
                                      << "Text5"
                                      << "Tu dois taper une adresse internet !";
    }
    void lienIncompletArreteEnregistrement()
    {
        QFETCH(QString, adresse);
        QFETCH(QString, nom);
        QFETCH(QString, boite);
        QFETCH(QString, message);
        jusquAuxActions();
        const QByteArray avant = m_dir->read(QStringLiteral("Animaux.bsg"));
        actions()->boiteAdresse()->setText(adresse);
        actions()->boiteNomLien()->setText(nom);
        auto *b = m_a->findChild<QLineEdit *>(boite);
        // Kept as typed, blanks included, because the message replaces the text for a moment and
        // must then give it back unchanged.
        const QString texteAvant = b->text();
        QString vu;
        // Runs once the event loop turns, which happens during the pause inside the click below;
        // that is the moment when the message stands in the box. After the click the old text is
        // back and there would be nothing left to read.
        QTimer::singleShot(0, this, [&] { vu = b->text(); });
        Pause::definirEchelle(0.02); // 60 ms: long enough to see the message
        m_a->Image25_Click();
        // Put back before the checks, since a failing one leaves the function at once.
        Pause::definirEchelle(0);
        QCOMPARE(vu, message);
        QCOMPARE(b->text(), texteAvant);
        QCOMPARE(m_a->etape(), AssistantApprentissage::Etape::Actions);
        QCOMPARE(m_dir->read(QStringLiteral("Animaux.bsg")), avant);
        // The message is written in the box itself, so no dialog may open.
        QVERIFY(m_dialogues->boites().isEmpty());
    }

    void baseProtegeeRedemandeSonMotDePasse()
    {
        QVERIFY(Base::creer(QStringLiteral("Secrets"), true));
        const QString mdp = QStringLiteral("Tulipe");
        // The password goes in through the header, with the base still empty; the tests below
        // depend on the base being protected before the assistant lists it.
        QVERIFY(Base::ecrireEnTete(QStringLiteral("Secrets"), QString(), false, &mdp));
        jusquAuxActions();

        // Picking it asks once...
        auto *bases = actions()->findChild<QListWidget *>(QStringLiteral("List2"));
        // The row is found by name, so the test does not depend on the order of the list.
        const int ligne = bases->row(bases->findItems(QStringLiteral("Secrets"), Qt::MatchExactly).value(0));
        // A wrong password first: the target must stay on "Animaux" instead of moving to a base
        // that was not unlocked.
        m_dialogues->repondreValidation(QStringLiteral("Rose"));
        actions()->List2_Click(ligne);
        QCOMPARE(actions()->baseCible(), QStringLiteral("Animaux"));
        QCOMPARE(m_dialogues->textes().last(), QStringLiteral("Ce mot de passe est invalide !"));
        m_dialogues->repondreValidation(mdp);
        actions()->List2_Click(ligne);
        QCOMPARE(actions()->baseCible(), QStringLiteral("Secrets"));

        // ...and the save asks again; a wrong one writes nothing.
        m_dialogues->vider();
        const QByteArray avant = m_dir->read(QStringLiteral("Secrets.bsg"));
        // Differs from the password only by its first letter's case, and must be refused.
        m_dialogues->repondreValidation(QStringLiteral("tulipe"));
        m_a->Image25_Click();
        // The password is checked before the question about the right base, so after a wrong one
        // only these two boxes appear.
        QCOMPARE(m_dialogues->boites(),
            (QStringList { QStringLiteral("MessageValidation"), QStringLiteral("MessageInformation") }));
        QCOMPARE(m_dialogues->requetes().first().texte,
            QStringLiteral("040")
                + QStringLiteral("Cette base de données est protégée par un mot de passe. "
                                 "Pour enregistrer des données sur celle-ci, tu dois saisir le mot de passe :"));
        QCOMPARE(m_dialogues->requetes().first().majuscule, QStringLiteral("Non"));
        QCOMPARE(m_dir->read(QStringLiteral("Secrets.bsg")), avant);
        QCOMPARE(m_a->etape(), AssistantApprentissage::Etape::Actions);
        // The typed password is not left in the exchange file.
        QVERIFY(!m_dir->read(QStringLiteral("Message.tmp")).contains("tulipe"));

        m_dialogues->vider();
        // Blanks around the password are dropped before it is compared, so this one is accepted.
        // The save then goes on to the usual question, answered by the next line.
        m_dialogues->repondreValidation(QStringLiteral("  Tulipe "));
        m_dialogues->repondreQuestion(QStringLiteral("Oui"));
        m_a->Image25_Click();
        QVERIFY(!m_a->estAffiche());
        QCOMPARE(Base::finFiches(QStringLiteral("Secrets")), 1);
        // Looks for the real password and for both wrong attempts, as a mistyped one should not
        // stay on disk either.
        for (const char *essai : { "Tulipe", "tulipe", "Rose" })
            ZK_AUCUN_MOT_DE_PASSE_EN_CLAIR(m_dir->path(), QString::fromLatin1(essai));
    }

    void questionBonneBase()
    {
        jusquAuxActions();
        // The second argument ticks "do not ask again". The tick is kept even though the answer is
        // "Non" and nothing is saved.
        m_dialogues->repondreQuestion(QStringLiteral("Non"), true);
        m_a->Image25_Click();
        QCOMPARE(m_dialogues->boites(), QStringList { QStringLiteral("MessageQuestionNpa") });
        QCOMPARE(m_dialogues->textes().first(),
            QStringLiteral(
                "Es-tu sûr d'avoir sélectionné la bonne base pour l'enregistrement de cette réponse ?\n\n[ Animaux ]"));
        QCOMPARE(Base::finFiches(QStringLiteral("Animaux")), 0);
        QVERIFY(FichierNpa::nePlusDemander(FichierNpa::base()));

        // Switched off: saved without a question.
        m_dialogues->vider();
        // No answer is queued this time: the save must go through without opening a box.
        m_a->Image25_Click();
        QVERIFY(m_dialogues->boites().isEmpty());
        QCOMPARE(Base::finFiches(QStringLiteral("Animaux")), 1);
    }

    void champsEcrits()
    {
        QVERIFY(FichierNpa::marquer(FichierNpa::base()));
        // The blanks around the question must be gone in the stored entry.
        m_a->ouvrir(QStringLiteral("  Qu'est-ce qu'un chat ?  "));
        m_a->Image17_Click();
        m_a->Image17_Click(); // face row 3
        m_a->Image25_Click();
        // Forward then back: the sound of row 2 has been played, but the entry must keep the final
        // choice, row 1, stored as an empty name.
        m_a->Image17_Click();
        m_a->Image16_Click(); // back to sound row 1
        m_a->Image25_Click();
        // 489 letters, the line break and the "b" make 491 characters, long enough here for the
        // answer to go to a side file.
        const QString longue = QString(489, QLatin1Char('a')) + QStringLiteral("\nb"); // 491 as stored
        texte()->boiteReponse()->setPlainText(QStringLiteral("  ") + longue + QStringLiteral("  "));
        // Outer blanks are dropped, the double blank between the words is kept.
        texte()->boiteMotsCles()->setPlainText(QStringLiteral(" chat  minou "));
        m_a->Image25_Click();
        // Asks for the program to close after the answer, stored as "1" below.
        actions()->Image34_Click();
        actions()->boiteAdresse()->setText(QStringLiteral(" www.chats.fr "));
        actions()->boiteNomLien()->setText(QStringLiteral("Les chats"));
        m_a->Image25_Click();

        QVERIFY(!m_a->estAffiche());
        const QList<Fiche> fiches = Base::fiches(QStringLiteral("Animaux"));
        QCOMPARE(fiches.size(), 1);
        const Fiche &f = fiches.first();
        QCOMPARE(f.visage, QStringLiteral("Emotion.ima"));
        QCOMPARE(f.son, QString());
        QCOMPARE(f.question, QStringLiteral("Qu'est-ce qu'un chat ?"));
        QCOMPARE(f.reponse, QString());
        // The entry's own answer field is empty; it points to a file named with 18 digits, and
        // TexteReponse::lire() follows that name to give the text back.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{18}\\.txt$")).match(f.fichierReponse).hasMatch());
        QCOMPARE(TexteReponse::lire(f), longue);
        QCOMPARE(f.motsCles, QStringLiteral("chat  minou"));
        QCOMPARE(f.adresseInternet, QStringLiteral("www.chats.fr"));
        QCOMPARE(f.nomLien, QStringLiteral("Les chats"));
        QCOMPARE(f.fermerApresReponse, QStringLiteral("1"));
        QCOMPARE(f.photo1 + f.photo2 + f.photo3, QString());
        // Read record by record, without going through Base. With one entry the file has 24
        // records, and 10 + j for j = 12, 13 and 14 gives the last three, 22 to 24, which must be
        // blank.
        RecordFile base(m_dir->file(QStringLiteral("Animaux.bsg")), Base::Longueur);
        for (int j = 12; j < 15; ++j)
            QCOMPARE(base.readText(10 + j), QString());
        QCOMPARE(base.recordCount(), 24);

        // The celebration, then the target base is proposed first next time.
        QVERIFY(m_services->journal.contains(QStringLiteral("dire Ta réponse a été enregistrée avec succès !")));
        QVERIFY(m_services->journal.contains(QStringLiteral("son Bouh.wav")));
        // The length asked for, not the time spent: with a scale of 0 the pause itself is over at
        // once.
        QCOMPARE(Pause::demandes().last(), 3000);
        QCOMPARE(m_services->e.baseCourante, QStringLiteral("Animaux"));
    }

    void reinitialisation()
    {
        jusquAuxActions();
        actions()->Image34_Click();
        actions()->boiteAdresse()->setText(QStringLiteral("www.x.fr"));
        // The clipboard is filled before the menu opens, because choice 2 pastes what it holds at
        // that moment.
        PressePapiers::ecrire(couleurUnie(Qt::red));
        m_dialogues->repondreChoix(2);
        actions()->emplacement(0)->clic();
        QVERIFY(!actions()->emplacement(0)->estVide());

        m_a->Image91_Click(); // restart
        QVERIFY(m_a->estAffiche());
        QCOMPARE(m_a->etape(), AssistantApprentissage::Etape::Visage);
        // The question is what survives a restart; face, pictures, link, closing and texts go back
        // to their first state.
        QCOMPARE(m_a->question(), QStringLiteral("Qu'est-ce qu'un chat ?"));
        QCOMPARE(m_a->visageChoisi(), 1);
        QVERIFY(actions()->emplacement(0)->estVide());
        QCOMPARE(actions()->photo(0), QString());
        QVERIFY(!actions()->fermetureDemandee());
        QCOMPARE(actions()->boiteAdresse()->text(), EtapeActions::inviteAdresse());
        QCOMPARE(texte()->reponse(), EtapeTexte::invite());
        // A restart leaves the lock raised, although no box was clicked in this test.
        QCOMPARE(m_services->e.blocageEntreeMotsCles, 1);

        m_a->Image18_Click();
        QVERIFY(!m_a->estAffiche());
        QVERIFY(m_a->isHidden());
        QCOMPARE(m_services->journal.last(), QStringLiteral("accueil"));
    }

    void basePropose_data()
    {
        // The current base is proposed only if a base has exactly that name, case included: "zoo"
        // does not match "Zoo" and falls back to "Animaux", as an empty or unknown name does.
        QTest::addColumn<QString>("courante");
        QTest::addColumn<QString>("proposee");
        QTest::newRow("vide") << ""
                              << "Animaux";
        QTest::newRow("inconnue") << "Plantes"
                                  << "Animaux";
        QTest::newRow("autre casse") << "zoo"
                                     << "Animaux";
        QTest::newRow("exacte") << "Zoo"
                                << "Zoo";
    }
    void basePropose()
    {
        QFETCH(QString, courante);
        QFETCH(QString, proposee);
        QVERIFY(Base::creer(QStringLiteral("Zoo"), false));
        // Set before the assistant opens, because the proposal is made on the way to the actions
        // step.
        m_services->e.baseCourante = courante;
        jusquAuxActions();
        QCOMPARE(actions()->baseCible(), proposee);
    }

    void sansBaseRefuse()
    {
        jusquAuxActions();
        // The base disappears after it was proposed, so the save meets a name that no longer has a
        // file. It must say so and not create the base again.
        QFile::remove(m_dir->file(QStringLiteral("Animaux.bsg")));
        m_a->Image25_Click();
        QCOMPARE(m_dialogues->boites(), QStringList { QStringLiteral("MessageInformation") });
        QVERIFY(m_dialogues->textes().first().contains(QStringLiteral("introuvable")));
        // ".bsg" is the name that an empty base name would give.
        QVERIFY(!QFileInfo::exists(m_dir->file(QStringLiteral(".bsg"))));
        QVERIFY(!QFileInfo::exists(m_dir->file(QStringLiteral("Animaux.bsg"))));
        QCOMPARE(m_a->etape(), AssistantApprentissage::Etape::Actions);

        // No base at all from the start: nothing proposed, nothing written.
        m_a->Image18_Click();
        m_dialogues->vider();
        jusquAuxActions();
        QCOMPARE(actions()->baseCible(), QString());
        m_a->Image25_Click();
        QCOMPARE(m_dialogues->textes(),
            QStringList { QStringLiteral("Il n'y a aucune base de données dans laquelle enregistrer ta réponse !") });
        // Hidden is needed to see a file called ".bsg", since a leading dot hides it on Unix.
        QCOMPARE(QDir(m_dir->path())
                     .entryList({ QStringLiteral("*.bsg"), QStringLiteral(".bsg") }, QDir::Files | QDir::Hidden),
            QStringList());
    }

    void echecAnnexeLaisseLaBaseIntacte()
    {
        QVERIFY(FichierNpa::marquer(FichierNpa::base()));
        // One entry already there, then an answer long enough for a side file.
        jusquAuxActions();
        // A short answer, kept in the entry itself, so this save leaves no side file and the later
        // list can be expected empty.
        m_a->Image25_Click();
        QCOMPARE(Base::finFiches(QStringLiteral("Animaux")), 1);
        jusquAuxActions(QString(600, QLatin1Char('x')));

        // Slot 1 takes a file through the browser; its side file cannot be
        // written, after the answer's was.
        const QString photo = m_dir->file(QStringLiteral("photo.bmp"));
        QVERIFY(couleurUnie(Qt::blue, QSize(100, 100)).save(photo, "BMP"));
        // 100 x 100 pixels at three bytes or more make at least 30,000 bytes against a limit of
        // 16,384, so writing the picture's copy must fail.
        QVERIFY(QFileInfo(photo).size() > LimiteEcriture);
        // Plays the file browser: it leaves its reply in the exchange file, with the folder in the
        // Windows form, for instance /tmp/x as D:\tmp\x.
        OuvrirFichier::remplacer([&] {
            EchangeOuvrir::ecrireReponse({ QStringLiteral("photo.bmp"),
                QStringLiteral("D:") + QString(m_dir->path()).replace(QLatin1Char('/'), QLatin1Char('\\')) });
        });
        m_dialogues->repondreChoix(1);
        actions()->emplacement(0)->clic();
        QVERIFY(!actions()->emplacement(0)->estVide());

        const QByteArray avant = m_dir->read(QStringLiteral("Animaux.bsg"));
        m_dialogues->vider();
        m_services->journal.clear();
        {
            // The limit is lifted at the end of this block, so it covers the save and not the
            // checks that follow.
            LimiteTailleFichiers limite(LimiteEcriture);
            QVERIFY(limite.active());
            m_a->Image25_Click();
        }
        // Still the one earlier entry, byte for byte: the failed save has not left a partial entry
        // behind.
        QCOMPARE(m_dir->read(QStringLiteral("Animaux.bsg")), avant);
        // The answer's text file had already been written when the picture failed, so an empty
        // list shows that it was removed again.
        QCOMPARE(fichiersImg(*m_dir), QStringList());
        QCOMPARE(m_dialogues->boites(), QStringList { QStringLiteral("MessageCritique") });
        QVERIFY(m_dialogues->textes().first().startsWith(QStringLiteral("Ta réponse n'a pas pu être enregistrée.")));
        QVERIFY(m_a->estAffiche());
        QCOMPARE(m_a->etape(), AssistantApprentissage::Etape::Actions);
        QVERIFY(!m_services->journal.contains(QStringLiteral("dire Ta réponse a été enregistrée avec succès !")));
    }

    // The file a slot took is changed by another program before the save:
    // the side file holds what the slot read and shows.
    void fichierChangeApresLeChoix_data()
    {
        // Each row is something that can happen to the file on disk between the choice and the
        // save.
        QTest::addColumn<QString>("changement");
        QTest::newRow("overwritten with text") << "texte";
        QTest::newRow("truncated") << "tronque";
        QTest::newRow("removed") << "supprime";
        QTest::newRow("replaced by another picture") << "autre";
    }
    void fichierChangeApresLeChoix()
    {
        QFETCH(QString, changement);
        QVERIFY(FichierNpa::marquer(FichierNpa::base()));
        jusquAuxActions();
        const QString photo = m_dir->file(QStringLiteral("photo.gif"));
        const QByteArray octets = gifUni(QSize(60, 30), Qt::blue);
        QVERIFY(m_dir->write(QStringLiteral("photo.gif"), octets));
        OuvrirFichier::remplacer([&] {
            EchangeOuvrir::ecrireReponse({ QStringLiteral("photo.gif"),
                QStringLiteral("D:") + QString(m_dir->path()).replace(QLatin1Char('/'), QLatin1Char('\\')) });
        });
        m_dialogues->repondreChoix(1);
        actions()->emplacement(0)->clic();
        // Taken before the file changes, as the reference for what the child saw in the slot.
        const QImage montree = actions()->emplacement(0)->image();
        QCOMPARE(montree.size(), QSize(60, 30));
        QCOMPARE(montree.pixelColor(5, 5), QColor(Qt::blue));

        if (changement == QLatin1String("texte"))
            QVERIFY(m_dir->write(QStringLiteral("photo.gif"), QByteArray(660, 't')));
        else if (changement == QLatin1String("tronque"))
            QVERIFY(m_dir->write(QStringLiteral("photo.gif"), octets.left(20)));
        else if (changement == QLatin1String("supprime"))
            QVERIFY(QFile::remove(photo));
        else
            QVERIFY(m_dir->write(QStringLiteral("photo.gif"), gifUni(QSize(30, 60), Qt::red)));

        m_dialogues->vider();
        m_a->Image25_Click();
        QVERIFY(m_dialogues->boites().isEmpty());
        QVERIFY(!m_a->estAffiche());
        const Fiche f = Base::fiches(QStringLiteral("Animaux")).value(0);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{18}\\.img$")).match(f.photo1).hasMatch());
        // The bytes are those of the GIF as it was chosen: the slot keeps them and stores them
        // without encoding the picture again, even under an .img name.
        QCOMPARE(m_dir->read(f.photo1), octets);
        const QImage stockee(m_dir->file(f.photo1));
        // Two QImage of different formats are not equal even with the same pixels, so both are
        // brought to RGB32 first.
        QCOMPARE(stockee.convertToFormat(QImage::Format_RGB32), montree.convertToFormat(QImage::Format_RGB32));
    }

    void deuxCollagesDeuxImages()
    {
        QVERIFY(FichierNpa::marquer(FichierNpa::base()));
        jusquAuxActions();
        PressePapiers::ecrire(couleurUnie(Qt::red));
        m_dialogues->repondreChoix(2);
        actions()->emplacement(0)->clic();
        // The second paste replaces the clipboard's picture, and both slots then give the same
        // temporary name. The stored files must still differ, so the first slot cannot rely on
        // that file at save time.
        PressePapiers::ecrire(couleurUnie(Qt::green, QSize(30, 60)));
        m_dialogues->repondreChoix(2);
        actions()->emplacement(1)->clic();
        QCOMPARE(actions()->photo(0), QStringLiteral("Temporaire.img"));
        QCOMPARE(actions()->photo(1), QStringLiteral("Temporaire.img"));
        QCOMPARE(actions()->photo(2), QString());
        // Cover fitting: 40 x 30 fills the height, 30 x 60 the width.
        QCOMPARE(actions()->emplacement(0)->tailleDessin(), QSize(106, 80));
        QCOMPARE(actions()->emplacement(1)->tailleDessin(), QSize(80, 160));
        saveGrab(m_a, QStringLiteral("teaching_actions_pictures"));

        m_a->Image25_Click();
        const Fiche f = Base::fiches(QStringLiteral("Animaux")).value(0);
        // Two pictures saved together need two names, or the second would replace the first.
        QVERIFY(!f.photo1.isEmpty() && !f.photo2.isEmpty() && f.photo1 != f.photo2);
        QCOMPARE(f.photo3, QString());
        const QImage un(m_dir->file(f.photo1));
        const QImage deux(m_dir->file(f.photo2));
        QCOMPARE(un.size(), QSize(40, 30));
        QCOMPARE(un.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(deux.size(), QSize(30, 60));
        QCOMPARE(deux.pixelColor(5, 5), QColor(Qt::green));
    }

    void menuEmplacement()
    {
        jusquAuxActions();
        EmplacementImage *e = actions()->emplacement(2);
        // Empty: two choices. Closed without a choice: the clipboard stays.
        PressePapiers::ecrire(couleurUnie(Qt::red));
        e->clic();
        // The request has five places for choices; those that make no sense for an empty slot are
        // left blank.
        QCOMPARE(m_dialogues->requetes().last().choix,
            (QStringList { QStringLiteral("Ouvrir une image"), QStringLiteral("Coller une image du presse-papier"),
                QString(), QString(), QString() }));
        QVERIFY(PressePapiers::aImage());
        QVERIFY(e->estVide());

        m_dialogues->repondreChoix(2);
        e->clic();
        QVERIFY(!e->estVide());
        QVERIFY(QFileInfo::exists(m_dir->file(QStringLiteral("Temporaire.img"))));
        e->clic(); // filled: four choices, none taken
        // Choices are numbered from 1 in the answers but from 0 in this list, so index 3 is choice
        // 4, the copy used below.
        QCOMPARE(
            m_dialogues->requetes().last().choix.value(3), QStringLiteral("Copier cette image dans le presse-papier"));
        QVERIFY(PressePapiers::aImage());

        // Copy puts the picture at its own size, Delete empties the slot.
        PressePapiers::vider();
        m_dialogues->repondreChoix(4);
        e->clic();
        // The picture's own 40 x 30, not the size at which the slot draws it.
        QCOMPARE(PressePapiers::image().size(), QSize(40, 30));
        m_dialogues->repondreChoix(3);
        e->clic();
        QVERIFY(e->estVide());
        QVERIFY(e->findChild<QLabel *>(QStringLiteral("Label20"))->isVisibleTo(e));

        // Nothing on the clipboard.
        PressePapiers::vider();
        // Clears the earlier boxes, so the last text checked below comes from this attempt.
        m_dialogues->vider();
        m_dialogues->repondreChoix(2);
        e->clic();
        QCOMPARE(m_dialogues->textes().last(), EmplacementImage::textePressePapierVide());
        QVERIFY(e->estVide());
    }

    void ouvrirParLeNavigateur()
    {
        jusquAuxActions();
        EmplacementImage *e = actions()->emplacement(0);
        const QString dossier
            = QStringLiteral("D:") + QString(m_dir->path()).replace(QLatin1Char('/'), QLatin1Char('\\'));
        QVERIFY(couleurUnie(Qt::blue, QSize(60, 30)).save(m_dir->file(QStringLiteral("bleu.bmp")), "BMP"));
        m_dir->write(QStringLiteral("faux.bmp"), "pas une image");

        // Both are captured by reference: the browser below records each request in one and
        // replies with whatever the test has put in the other just before the click.
        EchangeOuvrir::Requete vue;
        EchangeOuvrir::Reponse reponse;
        OuvrirFichier::remplacer([&] {
            vue = EchangeOuvrir::lireRequete();
            EchangeOuvrir::ecrireReponse(reponse);
        });

        // Cancelled: nothing changes, nothing remembered.
        m_dialogues->repondreChoix(1);
        e->clic();
        // The reply still has its default, empty value here, which stands for a cancelled browser.
        QCOMPARE(vue.filtre, QStringLiteral("*.bmp"));
        QCOMPARE(vue.dossierDepart, QString());
        QVERIFY(e->estVide());
        QCOMPARE(DossierMemorise::lire(DossierMemorise::apprentissage()), QString());

        // Not a picture: the message, but its folder is remembered.
        reponse = { QStringLiteral("faux.bmp"), dossier };
        m_dialogues->repondreChoix(1);
        e->clic();
        QCOMPARE(m_dialogues->textes().last(), EmplacementImage::texteFormatIncorrect());
        QVERIFY(e->estVide());
        QCOMPARE(DossierMemorise::lire(DossierMemorise::apprentissage()), dossier);

        // Too large to be shown even reduced: said so, not as a bad format.
        QVERIFY(m_dir->write(QStringLiteral("enorme.png"),
            QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a0080200000027309c9f"
                                "0000000b49444154789c63604005000010000139bd8f650000000049454e44ae426082")));
        reponse = { QStringLiteral("enorme.png"), dossier };
        m_dialogues->repondreChoix(1);
        e->clic();
        QCOMPARE(m_dialogues->textes().last(), EmplacementImage::texteTropGrande());
        QVERIFY(e->estVide());

        // A picture: the path in the Windows form, the next open starts there.
        reponse = { QStringLiteral("bleu.bmp"), dossier };
        m_dialogues->repondreChoix(1);
        // Another slot than before: the remembered folder is shared by the slots, so this one
        // starts where the first left off.
        actions()->emplacement(1)->clic();
        QCOMPARE(vue.dossierDepart, dossier);
        QCOMPARE(actions()->photo(1), dossier + QStringLiteral("\\bleu.bmp"));
        // 60 x 30 scaled by 80/30 to fill the height.
        QCOMPARE(actions()->emplacement(1)->tailleDessin(), QSize(160, 80));
    }

    // Each step as the child sees it, saved for a person to look at: every
    // control the step needs is on top where it stands and drawn.
    void vuesDesEtapes()
    {
        // Copied before the assistant opens, so that the faces are there when the first step draws
        // them.
        copierMedia(*m_dir);
        // Returns the faults as one text, empty when there are none, so that a failed comparison
        // names the controls at fault.
        const auto vue = [this](const char *nom, std::initializer_list<const char *> controles) {
            const QImage image = m_a->grab().toImage();
            saveGrab(m_a, QString::fromLatin1(nom));
            QStringList fautes;
            for (const char *n : controles) {
                auto *c = m_a->findChild<QWidget *>(QLatin1String(n));
                if (!c || !c->isVisible()) {
                    fautes << QLatin1String(n) + QStringLiteral(" not shown");
                    continue;
                }
                // Position inside the assistant, whatever containers the control sits in, to match
                // the grabbed image.
                const QRect r(c->mapTo(m_a, QPoint(0, 0)), c->size());
                QWidget *dessus = m_a->childAt(r.center());
                // childAt() gives the deepest widget at the control's centre. That may be a part
                // of the control itself, which is fine; anything else lies on top of it.
                if (dessus != c && !c->isAncestorOf(dessus))
                    fautes << QLatin1String(n) + QStringLiteral(" covered");
                const QImage partie = image.copy(r & image.rect());
                bool dessine = false;
                // Drawn means that at least one pixel differs from the top-left one, so an area of
                // a single colour is reported.
                for (int y = 0; y < partie.height() && !dessine; ++y)
                    for (int x = 0; x < partie.width() && !dessine; ++x)
                        dessine = partie.pixel(x, y) != partie.pixel(0, 0);
                if (!dessine)
                    fautes << QLatin1String(n) + QStringLiteral(" not drawn");
            }
            return fautes.join(QStringLiteral(", "));
        };
        m_a->ouvrir(QStringLiteral("Qu'est-ce qu'un chat ?"));
        QCOMPARE(vue("teaching_1_face", { "Label4", "Label3", "Image15", "Label5", "Image16", "Image17", "Image25" }),
            QString());
        m_a->Image28_Click();
        QCOMPARE(vue("teaching_1_face_list", { "List1", "Image25" }), QString());
        // The same button closes the list, which would otherwise stay over the next step.
        m_a->Image28_Click();
        m_a->Image25_Click();
        QCOMPARE(vue("teaching_2_sound", { "Picture7", "Image15", "Label5", "Image16", "Image17" }), QString());
        m_a->Image25_Click();
        // The first click leaves the sound step; this one tries to leave the text step with both
        // prompts untouched, which brings up the warning wanted in the picture.
        m_a->Image25_Click();
        QCOMPARE(vue("teaching_3_text_warning", { "Text3", "Text4", "Label9" }), QString());
        texte()->boiteReponse()->setPlainText(QStringLiteral("Un chat est un petit félin qui ronronne."));
        texte()->boiteMotsCles()->setPlainText(QStringLiteral("chat félin"));
        m_a->Image25_Click();
        QCOMPARE(
            vue("teaching_4_actions", { "Label12", "Label19", "Label20", "Text5", "Text7", "Image37" }), QString());
        actions()->Image37_Click();
        QCOMPARE(vue("teaching_5_base_list", { "List2", "Label12", "Label19", "Label20" }), QString());
    }

    void questionEnseigneeRetrouvee()
    {
        QVERIFY(FichierNpa::marquer(FichierNpa::base()));
        const Parametres p;
        // Without this check first, an answer found later could come from somewhere other than the
        // lesson just taught.
        QCOMPARE(RechercheReponses::chercher(QStringLiteral("Qu'est-ce qu'un chat ?"), p).issue,
            ResultatRecherche::AucuneReponse);
        jusquAuxActions(QStringLiteral("Un petit félin."), QStringLiteral("chat"));
        m_a->Image25_Click();
        const ResultatRecherche r = RechercheReponses::chercher(QStringLiteral("Qu'est-ce qu'un chat ?"), p);
        QCOMPARE(r.issue, ResultatRecherche::Reponses);
        QCOMPARE(r.premiere.reponse, QStringLiteral("Un petit félin."));
        // Shares only the keyword "chat" with the taught entry, so the match comes through the
        // keywords and not through the question.
        QCOMPARE(RechercheReponses::chercher(QStringLiteral("mon chat dort"), p).issue, ResultatRecherche::Reponses);
    }
};

// QTEST_MAIN supplies main() with a QApplication, which widgets need. The class has Q_OBJECT in a
// .cpp, so the code moc generates for it must be included after it.
QTEST_MAIN(TestAssistantApprentissage)
#include "test_assistant_apprentissage.moc"
