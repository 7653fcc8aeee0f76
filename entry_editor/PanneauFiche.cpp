/*
 * Builds the sheet for one entry, fills it from the stored entry and hands what was typed to the
 * save or deletion. ouvrir() keeps the base, the entry number, the entry and its slot bytes.
 * Label42_Click() and Label38_Click() pass the slot bytes on, so that a base changed in the
 * meantime is noticed. The sheet does not leave the screen by itself: its signals tell the list
 * what happened, and the list hides it. Clicks in the text boxes set two flags in the shared
 * state, which the list reads to decide who gets Enter.
 */
#include "PanneauFiche.h"

#include "Apparence.h"
#include "Base.h"
#include "BoiteTexte.h"
#include "BoutonImage.h"
#include "Dialogues.h"
#include "DossierMemorise.h"
#include "DossierProgramme.h"
#include "EcritureFiche.h"
#include "EmplacementImage.h"
#include "EtatZoubiko.h"
#include "ImagesBoutons.h"
#include "LigneTexte.h"
#include "ListeFiches.h"
#include "SaisieLimitee.h"
#include "ServicesFenetre.h"
#include "TexteReponse.h"
#include "Twips.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace
{
// Background of the picture slots (&H00C0C000&).
const QColor FondCadreImage(0, 192, 192);

// Plain text matters because captions and the title show stored text: a question such as "<b>2</b>
// ?" appears as typed, where a label left to guess the format could render it as rich text.
QLabel *libelle(const QString &nom, const QString &texte, QWidget *parent, const QRect &geo, double points = 14.25)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Apparence::dosis(points));
    l->setGeometry(geo);
    return l;
}

BoiteTexte *boiteTexte(const QString &nom, QWidget *parent, const QRect &geo, int maximum)
{
    auto *b = new BoiteTexte(parent);
    b->setObjectName(nom);
    b->setFont(Apparence::dosis(14.25));
    b->setGeometry(geo);
    b->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    b->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab goes to the next field instead of putting a tab character in the text.
    b->setTabChangesFocus(true);
    Apparence::couleurs(b, Apparence::TexteSombre, Qt::white);
    // Stored with CR LF: a line break counts two, as in the record or the side file.
    b->limiter(maximum, SaisieLimitee::Sauts::Doubles);
    return b;
}

// A single line holds no line break, so the limit here is a plain character count, unlike in
// boiteTexte().
LigneTexte *ligneTexte(const QString &nom, QWidget *parent, const QRect &geo, int maximum)
{
    auto *b = new LigneTexte(parent);
    b->setObjectName(nom);
    b->setFont(Apparence::dosis(14.25));
    b->setGeometry(geo);
    Apparence::couleurs(b, Apparence::TexteSombre, Qt::white);
    b->limiter(maximum);
    return b;
}

// The side-file name is a bare name whose file is simply missing.
bool annexeManquante(const QString &nom)
{
    // A name that is not bare is never looked up on disk. It answers false, which ouvrir() then
    // treats as a name leading outside rather than as a missing file.
    if (!DossierProgramme::estNomNu(nom))
        return false;
    const QFileInfo fi(DossierProgramme::fichier(nom));
    // exists() follows links, so it is false for a link whose target is gone. The second test
    // keeps such a link from passing for a missing file.
    return !fi.exists() && !fi.isSymLink();
}

// Length of a stored text as the boxes count it.
int longueurBoite(const QString &texte)
{
    // With a line break counting two, 60 characters, a break and 39 more give 101, one over
    // MaxQuestion, although the text in memory has only 100 characters.
    return TexteReponse::longueurStockee(texte);
}
} // namespace

// Creates the widgets once; ouvrir() refills the same ones for each entry. Positions are in twips,
// converted by Twips. The object names are the control names that the header lists beside the
// members.
PanneauFiche::PanneauFiche(ServicesFenetre &services, QWidget *liste)
    : QWidget(liste)
    , m_services(services)
{
    setObjectName(QStringLiteral("Picture28"));
    resize(Twips::versPixels(QSize(6180, 8550)));
    Apparence::fond(this, Apparence::GrisClair);
    // Without tracking, moves arrive only while a button is held, and eventFilter() could not
    // remove the underline as the pointer leaves a word button. The title and the text boxes need
    // it for the same reason.
    setMouseTracking(true);

    m_titre = libelle(QStringLiteral("Label33"), QString(), this, Twips::rect(120, 75, 5850, 585), 20.25);
    m_titre->setMouseTracking(true);
    m_titre->installEventFilter(this);

    libelle(QStringLiteral("Label37"), QStringLiteral("Son :"), this, Twips::rect(630, 705, 1725, 240), 9.75);
    m_boutonSon = new BoutonImage(QStringLiteral("Image61"), QStringLiteral("Liste"), this);
    m_boutonSon->setGeometry(Twips::rect(90, 765, 450, 450));
    m_boutonSon->surClic([this] { Image61_Click(); });
    m_son = libelle(QStringLiteral("Label41"), QString(), this, Twips::rect(630, 930, 1725, 375));

    libelle(
        QStringLiteral("Label39"), QStringLiteral("Image de Zoubiko :"), this, Twips::rect(630, 1395, 1725, 240), 9.75);
    m_boutonVisage = new BoutonImage(QStringLiteral("Image84"), QStringLiteral("Liste"), this);
    m_boutonVisage->setGeometry(Twips::rect(90, 1455, 450, 450));
    m_boutonVisage->surClic([this] { Image84_Click(); });
    m_visage = libelle(QStringLiteral("Label50"), QString(), this, Twips::rect(630, 1635, 1725, 405));

    const std::array<EmplacementImage::Membre, 3> membres = { {
        { QStringLiteral("Picture29"), QStringLiteral("Picture30"), QStringLiteral("Label34"),
            DossierMemorise::editeur(), FondCadreImage },
        { QStringLiteral("Picture31"), QStringLiteral("Picture32"), QStringLiteral("Label35"),
            DossierMemorise::editeur(), FondCadreImage },
        { QStringLiteral("Picture33"), QStringLiteral("Picture34"), QStringLiteral("Label36"),
            DossierMemorise::editeur(), FondCadreImage },
    } };
    // Left edges in twips, one slot every 1215: 2430, 3645, 4860.
    const std::array<int, 3> x = { 2430, 3645, 4860 };
    for (int i = 0; i < 3; ++i) {
        // Each slot is handed its own element of m_photos. No method here assigns that array;
        // saisie() only reads it back as the picture sources.
        m_emplacements[i] = new EmplacementImage(membres[i], m_photos[i], this);
        m_emplacements[i]->move(Twips::versPixels(x[i]), Twips::versPixels(735));
    }

    m_question = boiteTexte(QStringLiteral("Text11"), this, Twips::rect(195, 2100, 5865, 825), MaxQuestion);
    m_reponse = boiteTexte(QStringLiteral("Text10"), this, Twips::rect(195, 2940, 5865, 3225), MaxReponse);
    auto *l43
        = libelle(QStringLiteral("Label43"), QStringLiteral("Mots clés :"), this, Twips::rect(195, 6180, 840, 780));
    l43->setWordWrap(true);
    l43->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_motsCles = boiteTexte(QStringLiteral("Text12"), this, Twips::rect(1050, 6180, 5010, 780), MaxMotsCles);
    libelle(QStringLiteral("Label44"), QStringLiteral("Internet :"), this, Twips::rect(150, 7035, 1200, 450));
    m_adresse = ligneTexte(QStringLiteral("Text13"), this, Twips::rect(1350, 7035, 4725, 420), MaxAdresse);
    libelle(QStringLiteral("Label45"), QStringLiteral("Nom lien :"), this, Twips::rect(150, 7470, 1200, 450));
    m_nomLien = ligneTexte(QStringLiteral("Text14"), this, Twips::rect(1350, 7470, 4725, 420), MaxNomLien);
    // The mouse events of a text box go to its viewport, not to the box itself, so the filter and
    // the tracking are set there.
    for (QPlainTextEdit *b : { m_question, m_reponse, m_motsCles }) {
        b->viewport()->installEventFilter(this);
        b->viewport()->setMouseTracking(true);
    }

    libelle(QStringLiteral("Label46"), QStringLiteral("Fermer :"), this, Twips::rect(195, 8040, 1020, 450));
    m_interrupteur = new BoutonImage(
        QStringLiteral("Image83"), QStringLiteral("InterrupteurArret"), this, BoutonImage::DoubleClic::CommeClic);
    m_interrupteur->move(Twips::versPixels(1230), Twips::versPixels(8070));
    m_interrupteur->surClic([this] { Image83_Click(); });

    // A label has no click signal: the filter installed here is what turns a release on the word
    // into its Label..._Click() and an entry of the pointer into the underline.
    const auto motBouton = [this](const QString &nom, const QString &texte, int gauche) {
        QLabel *l = libelle(nom, texte, this, Twips::rect(gauche, 8100, 1080, 420));
        l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
        l->setCursor(QCursor(ImagesBoutons::image(QStringLiteral("PointeurMain")), 8, 2));
        l->installEventFilter(this);
        return l;
    };
    m_annuler = motBouton(QStringLiteral("Label40"), QStringLiteral("Annuler"), 3045);
    m_effacer = motBouton(QStringLiteral("Label38"), QStringLiteral("Effacer"), 4200);
    m_valider = motBouton(QStringLiteral("Label42"), QStringLiteral("Valider"), 5265);

    m_choix = new ChoixSonVisage(services, this);
    connect(m_choix, &ChoixSonVisage::choisi, this, &PanneauFiche::choisi);
    // The sheet filters its own events too, so that a move over its bare background also clears
    // the underline.
    installEventFilter(this);
    // An explicit hide keeps the sheet closed when the list around it is shown, and makes
    // isHidden() a true answer from the start.
    hide();
}

// Every widget and member that depends on the entry is set again here, since the sheet still holds
// whatever the previous entry left. Warnings are collected on the way and shown together at the
// end, over the filled sheet.
void PanneauFiche::ouvrir(
    const QString &base, int fiche, const QString &ligne, const Fiche &stockee, const QByteArray &emplacement)
{
    m_base = base;
    m_numero = fiche;
    m_stockee = stockee;
    // Kept untouched until the save or the deletion, which compares it with the slot in the base.
    // It must come from the same read as `stockee`.
    m_emplacement = emplacement;
    move(Twips::versPixels(QPoint(90, 75)));
    // A click on "Valider" leaves that word underlined when the sheet is hidden; without this it
    // would still be so at the next opening.
    souligner(nullptr);

    // A row of 40 characters gives a title of 38: its first 35 and the three dots.
    m_titre->setText(ListeFiches::titre(ligne));
    m_son->setText(EnregistrementFiche::legendeSon(stockee.son));
    m_visage->setText(EnregistrementFiche::legendeVisage(stockee.visage));

    // Names that lead out of the program folder are neither read nor written.
    bool dehors = false;
    QStringList messages;
    // The answer held in the entry itself is the starting value. It is replaced only when a side
    // file is read, so in the other cases below the box shows this text.
    QString reponse = TexteReponse::versLf(stockee.reponse);
    if (const QString &nom = stockee.fichierReponse; !nom.isEmpty()) {
        // The order of the tests picks the message. An accepted .txt name is read. A bare name
        // with no file is reported missing, so "notes.doc" gets that message when absent and the
        // "not a text file" one when it is there and accepted. What is left, such as a name with a
        // path that is not accepted, counts as outside the folder.
        if (Base::estAnnexeSure(nom) && nom.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            reponse = TexteReponse::lire(stockee);
        else if (annexeManquante(nom))
            messages << QStringLiteral("Le fichier qui contient la réponse de cette fiche est introuvable.");
        else if (Base::estAnnexeSure(nom)
            || (DossierProgramme::estNomNu(nom) && !QFileInfo(DossierProgramme::fichier(nom)).isSymLink()))
            messages << QStringLiteral("Le fichier qui contient la réponse de cette fiche n'est pas un fichier texte "
                                       "(.txt) : il ne sera ni affiché, ni modifié, ni effacé.");
        else
            dehors = true;
    }
    // Measured on the full texts before loading, because the boxes keep only the beginning and
    // would no longer show that anything was cut. The address and the link name are single lines,
    // so their plain size is compared.
    const bool tropLong = longueurBoite(stockee.question) > MaxQuestion || longueurBoite(reponse) > MaxReponse
        || longueurBoite(stockee.motsCles) > MaxMotsCles || stockee.adresseInternet.size() > MaxAdresse
        || stockee.nomLien.size() > MaxNomLien;
    // Loaded, not typed: each box keeps the beginning of its text, as the message says.
    m_question->charger(TexteReponse::versLf(stockee.question));
    m_reponse->charger(reponse);
    m_motsCles->charger(TexteReponse::versLf(stockee.motsCles));
    m_adresse->charger(stockee.adresseInternet);
    m_nomLien->charger(stockee.nomLien);
    for (QPlainTextEdit *b : { m_question, m_reponse, m_motsCles })
        b->moveCursor(QTextCursor::Start);
    // A line edit scrolls to its cursor: at 0, a long address shows its beginning.
    m_adresse->setCursorPosition(0);
    m_nomLien->setCursorPosition(0);

    for (int i = 0; i < 3; ++i) {
        EmplacementImage *e = m_emplacements[i];
        const QString &nom = stockee.champ(Fiche::ChampsPhotos[i]);
        // Emptied before the test on the name, otherwise a slot unused by this entry would keep
        // the picture of the previous one.
        e->vider();
        if (nom.isEmpty())
            continue;
        // A picture that cannot be shown still belongs to the entry: its slot keeps its name.
        const bool sure = Base::estAnnexeSure(nom);
        // The order protects the file: a name that is not accepted is never passed to
        // afficherFichier(). A refused name and a failed display both end with the name alone in
        // the slot.
        if (!sure || !e->afficherFichier(nom))
            e->nommerSansImage(nom);
        // A bare name whose file is missing is no reason for the warning; its slot just shows no
        // picture.
        if (!sure && !annexeManquante(nom))
            dehors = true;
    }

    m_fermer = stockee.fermeApresReponse();
    afficherInterrupteur();
    show();
    raise();
    // The list's ouvertureParametres() hides a sheet without touching these flags, so they may
    // still be 1 from an earlier entry.
    m_services.etat().blocageEntreeQuestionFiche = 0;
    m_services.etat().blocageEntreeMotsClesFiche = 0;

    // One flag serves the answer and the three pictures, so several such names give a single
    // message.
    if (dehors)
        messages << QStringLiteral("Cette fiche nomme un fichier qui n'est pas dans le dossier de Zoubiko : il ne sera "
                                   "ni affiché, ni modifié, ni effacé.");
    if (tropLong)
        messages << QStringLiteral("Un texte de cette fiche est plus long que sa case : seul son début est affiché, "
                                   "et c'est lui qui sera enregistré si tu valides.");
    if (!messages.isEmpty())
        Dialogues::information(messages.join(QStringLiteral("\n\n")));
}

// The sound and the face are read from their captions, which are the only place where the current
// choice is kept. These labels must therefore hold nothing but the caption that
// EnregistrementFiche expects.
EnregistrementFiche::Saisie PanneauFiche::saisie() const
{
    EnregistrementFiche::Saisie s;
    s.question = m_question->toPlainText();
    s.reponse = m_reponse->toPlainText();
    s.motsCles = m_motsCles->toPlainText();
    s.adresse = m_adresse->text();
    s.nomLien = m_nomLien->text();
    s.son = m_son->text();
    s.visage = m_visage->text();
    s.fermer = m_fermer;
    s.sources = m_photos;
    return s;
}

// The three text boxes share two flags, of which at most one is set by these methods: the question
// sets the first, the keywords the second, and the answer clears both. The list's bloqueEntree
// reads them.
void PanneauFiche::Text10_Click()
{
    m_services.etat().blocageEntreeQuestionFiche = 0;
    m_services.etat().blocageEntreeMotsClesFiche = 0;
}

void PanneauFiche::Text11_Click()
{
    m_services.etat().blocageEntreeQuestionFiche = 1;
    m_services.etat().blocageEntreeMotsClesFiche = 0;
}

void PanneauFiche::Text12_Click()
{
    m_services.etat().blocageEntreeQuestionFiche = 0;
    m_services.etat().blocageEntreeMotsClesFiche = 1;
}

void PanneauFiche::Image61_Click()
{
    // Closed, the list opens on the sounds; open on the sounds, it closes; open on the faces, it
    // is hidden and opened again on the sounds.
    if (!m_choix->isHidden()) {
        const bool visages = m_choix->objet() == ChoixSonVisage::Objet::Visage;
        m_choix->hide();
        // The face list turns into the sound list in one click.
        if (!visages)
            return;
    }
    m_choix->ouvrir(ChoixSonVisage::Objet::Son);
}

// Unlike the sound button, this one closes whichever list is open: with the sounds showing, a
// first click hides them and a second one opens the faces.
void PanneauFiche::Image84_Click()
{
    if (!m_choix->isHidden()) {
        m_choix->hide();
        return;
    }
    m_choix->ouvrir(ChoixSonVisage::Objet::Visage);
}

void PanneauFiche::Image83_Click()
{
    m_fermer = !m_fermer;
    afficherInterrupteur();
}

// The picture does not follow m_fermer by itself, so this must be called after each change of it,
// as ouvrir() and Image83_Click() do.
void PanneauFiche::afficherInterrupteur()
{
    m_interrupteur->definirImage(m_fermer ? QStringLiteral("Interrupteur") : QStringLiteral("InterrupteurArret"));
}

void PanneauFiche::choisi(ChoixSonVisage::Objet objet, const QString &legende)
{
    (objet == ChoixSonVisage::Objet::Son ? m_son : m_visage)->setText(legende);
}

// Nothing is compared or saved: what was typed stays in the hidden widgets until the next ouvrir()
// replaces it.
void PanneauFiche::Label40_Click()
{
    emit fermetureDemandee();
}

// Checks, writes, then reports. A failed check or save leaves the sheet open with its contents, so
// that the text can be corrected or tried again; a vanished entry or a success goes to the list by
// signal.
void PanneauFiche::Label42_Click()
{
    const EnregistrementFiche::Saisie s = saisie();
    if (const QString message = EnregistrementFiche::verifier(s); !message.isEmpty()) {
        Dialogues::information(message);
        return;
    }
    // One writer per slot, in the order of s.sources. Each only forwards to its slot, so no
    // picture is written by building them.
    std::array<EcritureFiche::EcrireAnnexe, 3> ecrivains;
    for (int i = 0; i < 3; ++i) {
        const EmplacementImage *e = m_emplacements[i];
        ecrivains[i] = [e](const QString &nom, QString *erreur) { return e->ecrireAnnexe(nom, erreur); };
    }
    QString erreur;
    if (!EnregistrementFiche::enregistrer(m_base, m_numero, s, m_stockee, m_emplacement, ecrivains, &erreur)) {
        // The case is recognised by its exact text. It works only as long as enregistrer() returns
        // that text alone, with nothing added before or after it.
        if (erreur == EcritureFiche::texteIntrouvable()) {
            emit ficheIntrouvable();
            return;
        }
        // Nothing was written: the sheet stays as typed.
        Dialogues::critique(erreur);
        return;
    }
    // A save that succeeded may still have something to say. It is shown as information, and the
    // entry counts as saved.
    if (!erreur.isEmpty())
        Dialogues::information(erreur);
    emit ficheEnregistree();
}

// What was typed is neither checked nor used: the deletion goes by the entry number and the slot
// bytes from the opening.
void PanneauFiche::Label38_Click()
{
    if (!Dialogues::questionOui(questionEffacer()))
        return;
    QString erreur;
    if (!EcritureFiche::supprimer(m_base, m_numero, m_emplacement, &erreur)) {
        // Compared before the sentence below is put in front, since the longer text would no
        // longer match.
        if (erreur == EcritureFiche::texteIntrouvable()) {
            emit ficheIntrouvable();
            return;
        }
        Dialogues::critique(QStringLiteral("La fiche n'a pas pu être effacée. ") + erreur);
        return;
    }
    emit ficheEffacee();
}

// Sets the underline of all three words at once, so no more than one can have it; a null pointer
// matches none and clears them all.
void PanneauFiche::souligner(QLabel *mot)
{
    for (QLabel *l : { m_annuler, m_effacer, m_valider }) {
        QFont f = l->font();
        f.setUnderline(l == mot);
        l->setFont(f);
    }
}

bool PanneauFiche::eventFilter(QObject *objet, QEvent *e)
{
    const bool motBouton = objet == m_annuler || objet == m_effacer || objet == m_valider;
    switch (e->type()) {
    case QEvent::Enter:
        if (motBouton)
            souligner(static_cast<QLabel *>(objet));
        break;
    case QEvent::MouseButtonRelease: {
        const auto *m = static_cast<QMouseEvent *>(e);
        auto *w = qobject_cast<QWidget *>(objet);
        // The widget pressed keeps receiving the mouse until the release, even outside its edges.
        // Testing the position lets the user press "Effacer", slide off and release without
        // effect.
        if (m->button() != Qt::LeftButton || !w || !w->rect().contains(m->position().toPoint()))
            break;
        if (objet == m_question->viewport())
            Text11_Click();
        else if (objet == m_reponse->viewport())
            Text10_Click();
        else if (objet == m_motsCles->viewport())
            Text12_Click();
        else if (objet == m_annuler)
            Label40_Click();
        else if (objet == m_effacer)
            Label38_Click();
        else if (objet == m_valider)
            Label42_Click();
        break;
    }
    case QEvent::MouseMove:
        // The sheet's surfaces put the word buttons back.
        if (!motBouton)
            souligner(nullptr);
        break;
    default:
        break;
    }
    // The base class lets the event through, so a click in a text box still places the cursor
    // there after its flag is set.
    return QWidget::eventFilter(objet, e);
}
