#include "Zoubiko.h"

#include "Apparence.h"
#include "AssistantApprentissage.h"
#include "BoiteTexte.h"
#include "BoutonImage.h"
#include "ChargeurImages.h"
#include "DessinVisage.h"
#include "DessinsZoubiko.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "FichierNpa.h"
#include "GardeOccupation.h"
#include "Hasard.h"
#include "Horloge.h"
#include "LectureSon.h"
#include "PanneauNouvelleBase.h"
#include "PanneauReponses.h"
#include "PanneauVignettes.h"
#include "Pause.h"
#include "PeripheriqueMultimedia.h"
#include "RechercheReponses.h"
#include "RechercheWindows.h"
#include "TableReactions.h"
#include "TableVisages.h"
#include "Texte.h"
#include "Twips.h"
#include "Veille.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>

#include <future>

namespace
{

constexpr int LongueurQuestion = 100;

// The speech area: a soft light panel over the background.
class ZoneParole : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 230), 2));
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(255, 255, 255, 150));
        g.setColorAt(1, QColor(245, 248, 255, 205));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 22, 22);
    }
};
} // namespace

namespace
{
// A picture of the program folder decoded on another thread (null when it cannot be read).
std::future<QImage> lireImage(const QString &nom)
{
    return std::async(std::launch::async, [nom] {
        QImage image;
        if (DossierProgramme::estNomNu(nom))
            ChargeurImages::charger(DossierProgramme::fichier(nom), image);
        return image;
    });
}
} // namespace

Zoubiko::Zoubiko(QWidget *parent)
    : QWidget(parent)
    , m_table(*this, *this)
{
    // The background and the face of the first frame are decoded meanwhile.
    m_decorDemande = Parametres::lire(true).decor;
    m_decorLu = lireImage(m_decorDemande);
    m_visageLu = lireImage(Texte::sansBlancs(TableVisages::original()));
    construire();
    Form_Load();
}

Zoubiko::~Zoubiko()
{
    qApp->removeEventFilter(this);
}

void Zoubiko::construire()
{
    setObjectName(QStringLiteral("Zoubiko"));
    setWindowTitle(QStringLiteral("Zoubiko"));
    setWindowFlag(Qt::FramelessWindowHint);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Apparence::FondFenetre);
    setPalette(pal);

    // Speech area, always shown.
    m_zone = new ZoneParole(this);
    m_zone->setObjectName(QStringLiteral("Picture4"));
    m_zone->setGeometry(Twips::rect(390, 375, 6600, 11820));

    m_visage = new QLabel(m_zone);
    m_visage->setObjectName(QStringLiteral("Picture1"));
    m_visage->setGeometry(Twips::rect(0, 165, 6600, 6300));
    m_visage->setMouseTracking(true);
    m_visage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_visage->installEventFilter(this);

    m_yeux = new QLabel(m_visage);
    m_yeux->setObjectName(QStringLiteral("Image8"));
    m_yeux->resize(Twips::versPixels(4515), Twips::versPixels(1245));
    m_yeux->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_yeux->hide();
    m_bouche = new QLabel(m_visage);
    m_bouche->setObjectName(QStringLiteral("Image9"));
    m_bouche->resize(Twips::versPixels(2925), Twips::versPixels(1395));
    m_bouche->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_bouche->hide();

    m_parole = new QLabel(m_zone);
    m_parole->setObjectName(QStringLiteral("Label1"));
    // A little wider than designed, so that the greeting holds on two lines at 24 points.
    m_parole->setGeometry(Twips::rect(240, 6480, 6120, 1380));
    m_parole->setWordWrap(true);
    m_parole->setAlignment(Qt::AlignCenter);
    m_parole->setAttribute(Qt::WA_TranslucentBackground);
    {
        QPalette p = m_parole->palette();
        p.setColor(QPalette::WindowText, Apparence::Gris);
        m_parole->setPalette(p);
    }
    Apparence::appliquerDosis(m_parole, 24);

    m_question = new BoiteTexte(m_zone);
    m_question->setObjectName(QStringLiteral("Text1"));
    m_question->setGeometry(Twips::rect(675, 8265, 5250, 2160));
    m_question->setFrameShape(QFrame::NoFrame);
    m_question->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_question->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_question->setTabChangesFocus(true);
    m_question->setStyleSheet(
        QStringLiteral("#Text1 { background: #FFFFFF; color: #808080; border-radius: 14px; padding: 6px; }"));
    Apparence::appliquerDosis(m_question, 18);
    m_question->viewport()->setMouseTracking(true);
    m_question->viewport()->installEventFilter(this);
    // The question is stored as the taught entry's question: what a record cannot hold never gets in.
    m_question->limiter(LongueurQuestion);
    // Text1_Change: any change wakes the character.
    connect(m_question, &QPlainTextEdit::textChanged, this, &Zoubiko::Reveiller);

    // Toolbar along the foot of the speech area (kept inside it).
    const int yBarre = 11820 - 1125;
    const struct {
        BoutonImage **bouton;
        const char *nom;
        const char *cle;
        int x;
    } barre[] = {
        { &m_parametres, "Image2", "Parametres", 750 },
        { &m_creerBase, "Image64", "NouvelleBase", 1935 },
        { &m_sauvegarde, "Image65", "Sauvegarde", 3120 },
        { &m_minimiser, "Image94", "Minimiser", 4305 },
        { &m_quitter, "Image3", "Quitter", 5475 },
    };
    for (const auto &b : barre) {
        *b.bouton = new BoutonImage(QString::fromLatin1(b.nom), QString::fromLatin1(b.cle), m_zone);
        (*b.bouton)->setGeometry(Twips::rect(b.x, yBarre, 1125, 1125));
        (*b.bouton)->installEventFilter(this);
    }
    m_quitter->surClic([this] { Image3_Click(); });
    m_minimiser->surClic([this] { Image94_Click(); });
    // The other buttons belong to panels, as their rows say.
    m_table.brancherBoutons(*m_zone, [this] { return actionsBloquees(); });

    // The panels are built when first needed (panneau<T>()), each registering
    // itself for the keys then.
    m_composition = new QLabel(QStringLiteral("Composition du texte en cours..."), this);
    m_composition->setObjectName(QStringLiteral("Text16"));
    m_composition->setGeometry(Twips::rect(1035, 8580, 5790, 1830));
    m_composition->setAlignment(Qt::AlignCenter);
    m_composition->setWordWrap(true);
    m_composition->setStyleSheet(QStringLiteral("#Text16 { background: #FFFFFF; border-radius: 14px; }"));
    {
        QPalette p = m_composition->palette();
        p.setColor(QPalette::WindowText, Apparence::BleuAction);
        m_composition->setPalette(p);
    }
    Apparence::appliquerDosis(m_composition, 18);
    m_composition->hide();

    // Beyond the shown area: the focus holder, the timers, the sound device.
    m_focus = new BoiteTexte(this);
    m_focus->setObjectName(QStringLiteral("TextSetFocus"));
    m_focus->setGeometry(Twips::versPixels(7600), Twips::versPixels(300), 30, 30);
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer1, &QTimer::timeout, this, &Zoubiko::Timer1_Timer);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    connect(m_timer2, &QTimer::timeout, this, &Zoubiko::Timer2_Timer);
    m_finClignement = new QTimer(this);
    m_finClignement->setSingleShot(true);
    connect(m_finClignement, &QTimer::timeout, this, &Zoubiko::finClignement);
    m_son = PeripheriqueMultimedia::creer(this);
    m_son->setObjectName(QStringLiteral("MMControl1"));

    qApp->installEventFilter(this);
}

void Zoubiko::Form_Load()
{
    RechercheWindows::premierDemarrage(QDir::rootPath());
    m_etat.parametres = Parametres::lire(true);
    chargerDecor();
    // The drawn face only when the program folder's cannot be read.
    const QImage visage = m_visageLu.get();
    if (!visage.isNull())
        poserVisage(visage, Texte::sansBlancs(TableVisages::original()));
    else
        m_visage->setPixmap(QPixmap::fromImage(DessinVisage::visage(DessinVisage::Expression::Original)));
    setWindowIcon(QIcon(m_visage->pixmap().scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    resize(Twips::versPixels(LargeurTwips), Twips::versPixels(HauteurTwips));
    Ecran::centrer(this);
    m_yeux->move(Twips::versPixels(990), Twips::versPixels(1560));
    m_bouche->move(Twips::versPixels(1920), Twips::versPixels(3960));
    m_timer1->start(5000);
    ecrireQuestion(invitationQuestion());
    m_etat.motSalutation = Veille::salutation(Horloge::courante().maintenant());
    direAccueil();
    m_veille.reveiller();
}

void Zoubiko::chargerDecor()
{
    QImage decode = m_decorLu.get();
    const QString &decor = m_etat.parametres.decor;
    bool lu = false;
    if (decor == m_decorDemande && !decode.isNull()) {
        m_fond = QPixmap::fromImage(std::move(decode));
        lu = true;
    } else {
        lu = lireDecor(decor);
    }
    // The drawn background only when the picture cannot be read.
    if (!lu)
        m_fond = DessinsZoubiko::fond(QSize(Twips::versPixels(LargeurTwips), Twips::versPixels(HauteurTwips)));
    update();
}

bool Zoubiko::lireDecor(const QString &fichier)
{
    QImage image;
    if (!DossierProgramme::estNomNu(fichier) || !ChargeurImages::charger(DossierProgramme::fichier(fichier), image))
        return false;
    m_fond = QPixmap::fromImage(std::move(image));
    return true;
}

void Zoubiko::afficherDecor(const QString &fichier)
{
    lireDecor(fichier);
    update();
}

void Zoubiko::ouvrirLienReponse()
{
    panneau<PanneauReponses>()->List3_Click();
}

void Zoubiko::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.drawPixmap(0, 0, m_fond);
}

// ---- Faces, sounds, greeting, idle ----

void Zoubiko::jouerSon(const QString &fichier, bool apresRecherche)
{
    LectureSon::jouerSon(*m_son, fichier, m_etat.parametres, apresRecherche);
}

void Zoubiko::afficherVisage(const QString &fichier)
{
    const QString nom = Texte::sansBlancs(fichier);
    QImage image;
    // A face missing or unreadable leaves the face as it was.
    if (!DossierProgramme::estNomNu(nom) || !ChargeurImages::charger(DossierProgramme::fichier(nom), image))
        return;
    poserVisage(image, nom);
}

void Zoubiko::poserVisage(const QImage &image, const QString &nom)
{
    m_visage->setPixmap(QPixmap::fromImage(image));
    m_visage->resize(image.size());
    m_visageCourant = nom;
}

void Zoubiko::visageTemporaire(const QString &visage, const QString &son, int millisecondes)
{
    afficherVisage(visage);
    jouerSon(son);
    m_timer2->stop();
    m_timer2->start(millisecondes);
    m_etat.visageTemporaireActif = true;
}

void Zoubiko::Timer2_Timer()
{
    m_etat.visageTemporaireActif = false;
    // A face shown for a given time stays that long: during a pause the tick
    // leaves it, and the step that paused puts the usual face back itself.
    if (m_pausesEnCours == 0)
        afficherVisage(TableVisages::original());
}

void Zoubiko::afficherAccueil()
{
    ecrireQuestion(invitationQuestion());
    direAccueil();
    focusCache();
}

void Zoubiko::direTexte(const QString &texte, int taillePoints)
{
    Apparence::taillePolice(m_parole, taillePoints);
    m_parole->setText(texte);
    m_parole->show();
}

void Zoubiko::focusCache()
{
    m_focus->setFocus();
}

void Zoubiko::Timer1_Timer()
{
    switch (m_veille.tic(m_etat)) {
    case Veille::Effet::Aucun:
        return;
    case Veille::Effet::Sommeil:
        montrerPaupieres();
        montrerBoucheSommeil();
        return;
    case Veille::Effet::Clignement:
        // A tick that comes during a blink leaves it alone.
        if (m_yeux->isVisibleTo(m_visage))
            return;
        // The eyes close for an instant without holding the window: keys and
        // clicks meanwhile reach their boxes.
        montrerPaupieres();
        m_finClignement->start(DureeClignement);
        return;
    }
}

// The eyelids and the sleeping mouth are drawn the first time they show.
void Zoubiko::montrerPaupieres()
{
    if (m_yeux->pixmap().isNull())
        m_yeux->setPixmap(QPixmap::fromImage(DessinVisage::paupieres()));
    m_yeux->show();
}

void Zoubiko::montrerBoucheSommeil()
{
    if (m_bouche->pixmap().isNull())
        m_bouche->setPixmap(QPixmap::fromImage(DessinVisage::boucheSommeil()));
    m_bouche->show();
}

void Zoubiko::finClignement()
{
    m_finClignement->stop();
    // Fallen asleep meanwhile, the eyes stay closed.
    if (!m_veille.endormi())
        m_yeux->hide();
}

void Zoubiko::Reveiller()
{
    if (m_veille.reveiller()) {
        m_yeux->hide();
        m_bouche->hide();
    }
}

void Zoubiko::pause(int millisecondes)
{
    ++m_pausesEnCours;
    Pause::attendre(millisecondes);
    --m_pausesEnCours;
}

void Zoubiko::laisserPasser()
{
    Pause::laisserPasser();
}

QString Zoubiko::question() const
{
    return m_question->toPlainText();
}

void Zoubiko::ecrireQuestion(const QString &texte)
{
    // The program's own text (the hint, a closing answer) is shown whole: the
    // box's limits are for typing. The change still wakes the character.
    {
        const QSignalBlocker bloque(m_question);
        m_question->charger(texte, BoiteTexte::Chargement::Entier);
    }
    Reveiller();
}

void Zoubiko::ecrireParole(const QString &texte)
{
    m_parole->setText(texte);
}

QWidget *Zoubiko::zoneParole()
{
    return m_zone;
}

void Zoubiko::mouseMoveEvent(QMouseEvent *event)
{
    // Form_MouseMove: the pointer over the band around the panels.
    Reveiller();
    QWidget::mouseMoveEvent(event);
}

void Zoubiko::bulle(BoutonImage *bouton, const QString &texte)
{
    const QString &b = m_etat.parametres.bullesAide;
    if (b == QLatin1String("1"))
        bouton->setToolTip(texte);
    else if (b.isEmpty())
        bouton->setToolTip(QString());
}

// ---- Keys ----

RoutageTouches::Etat Zoubiko::etatTouches() const
{
    RoutageTouches::Etat e;
    e.occupe = m_etat.occupe;
    for (const PanneauFenetre &p : m_panneaux)
        e.panneaux << RoutageTouches::releve(p);
    e.question = m_question->toPlainText();
    return e;
}

const PanneauFenetre *Zoubiko::enregistre(PanneauFenetre::Place place) const
{
    for (const PanneauFenetre &p : m_panneaux)
        if (p.place == place)
            return &p;
    return nullptr;
}

bool Zoubiko::actionsBloquees() const
{
    return m_etat.occupe || m_etat.travail || m_termine;
}

bool Zoubiko::Form_KeyPress(int code)
{
    // A search or a creation lets events run: keys typed meanwhile do nothing.
    if (m_etat.travail || m_termine)
        return code == 13;
    using A = RoutageTouches::Action;
    const RoutageTouches::Decision d = RoutageTouches::touche(etatTouches(), code);
    // A copy: what the panel runs may register another panel.
    const PanneauFenetre p = enregistre(d.panneau) ? *enregistre(d.panneau) : PanneauFenetre();
    switch (d.action) {
    case A::Rien:
        return false;
    case A::BloquerEntree:
        return true;
    case A::Quitter:
        Image3_Click();
        return true;
    case A::Fermer:
        if (p.echap)
            p.echap();
        return true;
    case A::Valider:
        if (p.valider)
            p.valider();
        return true;
    case A::Rechercher:
        RechercherReponses();
        return true;
    }
    return true;
}

bool Zoubiko::eventFilter(QObject *objet, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A panel never raises itself: whatever it shows goes back to its
        // row's place in the stacking.
        if (objet->isWidgetType())
            m_table.montre(static_cast<QWidget *>(objet));
        break;
    case QEvent::KeyPress: {
        auto *w = qobject_cast<QWidget *>(objet);
        if (!w || w->window() != this || QApplication::activeModalWidget())
            break;
        // Key preview: once per key, at the first widget that receives it.
        if (event == m_derniereTouche && w != m_dernierRecepteur && m_dernierRecepteur
            && w->isAncestorOf(qobject_cast<QWidget *>(m_dernierRecepteur)))
            break;
        m_derniereTouche = event;
        m_dernierRecepteur = w;
        const int k = static_cast<QKeyEvent *>(event)->key();
        const int code = k == Qt::Key_Escape ? 27 : (k == Qt::Key_Return || k == Qt::Key_Enter) ? 13 : 0;
        if (code == 0)
            break;
        const bool bloquer = Form_KeyPress(code);
        // The question box never takes a line break.
        const bool boiteDeSaisie = w == m_question || w == m_question->viewport() || w == m_focus;
        return code == 13 && (bloquer || boiteDeSaisie);
    }
    case QEvent::MouseMove:
        if (objet == m_visage || objet == m_question->viewport())
            Reveiller();
        break;
    case QEvent::MouseButtonPress:
        // Text1_Click: a click anywhere on the box, its edge too, empties the hint.
        if ((objet == m_question || objet == m_question->viewport())
            && Texte::sansBlancs(m_question->toPlainText()) == invitationQuestion())
            m_question->charger(QString());
        break;
    case QEvent::FocusIn:
        // Reached with the Tab key: typing replaces the hint instead of joining it.
        if (objet == m_question && Texte::sansBlancs(m_question->toPlainText()) == invitationQuestion())
            m_question->selectAll();
        break;
    case QEvent::Enter:
        if (objet == m_quitter)
            bulle(m_quitter, QStringLiteral(" Fermer Zoubiko "));
        else if (objet == m_minimiser)
            bulle(m_minimiser, QStringLiteral(" Minimiser Zoubiko "));
        else if (objet == m_parametres)
            bulle(m_parametres, QStringLiteral(" Paramètres de fonctionnement de Zoubiko "));
        else if (objet == m_creerBase)
            bulle(m_creerBase, QStringLiteral(" Créer une nouvelle base de données "));
        else if (objet == m_sauvegarde)
            bulle(m_sauvegarde, QStringLiteral(" Sauvegarder / Restaurer / Importer / Exporter ses bases "));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objet, event);
}

// ---- Search and its reactions ----

void Zoubiko::RechercherReponses()
{
    GardeOccupation garde(m_etat.travail);
    if (!garde.acquis())
        return;
    ++m_nombreRecherches;
    m_composition->hide();
    focusCache();
    const QString question = m_question->toPlainText();

    SuiviRecherche suivi;
    suivi.annonce = [this] {
        m_parole->setText(QStringLiteral("\nJe recherche..."));
        Pause::laisserPasser();
    };
    suivi.premiereReponse = [this](const Fiche &fiche, const QString &reponse) { PremiereReponse(fiche, reponse); };
    const ResultatRecherche r = RechercheReponses::chercher(question, m_etat.parametres, suivi);

    if (r.fermerApresReponse) {
        Pause::laisserPasser();
        pause(7000);
        terminerProgramme();
        return;
    }
    switch (r.issue) {
    case ResultatRecherche::AucuneBase:
        panneau<PanneauNouvelleBase>()->proposer();
        break;
    case ResultatRecherche::AucuneReponse:
        ReactionSansReponse(r.baseDesactiveeVue);
        break;
    case ResultatRecherche::Reponses:
        m_composition->hide();
        panneau<PanneauReponses>()->afficher(r);
        break;
    }
}

void Zoubiko::PremiereReponse(const Fiche &fiche, const QString &reponse)
{
    afficherVisage(fiche.visage);
    jouerSon(fiche.son, true);
    m_parole->setText(QStringLiteral("\nJ'ai trouvé ta réponse !"));
    Pause::laisserPasser();
    if (fiche.fermeApresReponse()) {
        ecrireQuestion(reponse);
        m_parole->hide();
        focusCache();
        Pause::laisserPasser();
        return;
    }
    pause(3000);
    afficherVisage(TableVisages::original());
    m_composition->show();
    Pause::laisserPasser();
}

void Zoubiko::ReactionSansReponse(bool baseDesactiveeVue)
{
    direTexte(QStringLiteral("Je n'ai pas trouvé de réponse, mais rien n'est perdu !"), 24);
    focusCache();
    if (baseDesactiveeVue)
        direTexte(QStringLiteral("Je n'ai pas trouvé de réponse, mais une/des bases ont été désactivées !"), 20);
    Pause::laisserPasser();
    const int r = std::clamp(Hasard::courant().entre(1, TableReactions::Nombre), 1, TableReactions::Nombre);
    afficherVisage(TableReactions::visage(r));
    jouerSon(TableReactions::son(r), true);
    pause(3000);
    if (baseDesactiveeVue)
        pause(2000);
    afficherVisage(TableVisages::original());
    ouvrirApprentissage(Texte::sansBlancs(m_question->toPlainText()));
}

// ---- Teaching wizard ----

void Zoubiko::arreterSon()
{
    LectureSon::arreter(*m_son);
}

void Zoubiko::ouvrirApprentissage(const QString &question)
{
    panneau<AssistantApprentissage>()->ouvrir(question);
}

void Zoubiko::fermerApprentissage()
{
    // The wizard's own reset hides it, empties it and brings the greeting back.
    panneau<AssistantApprentissage>()->Image18_Click();
}

void Zoubiko::reinitialiserFenetre()
{
    // A panel never built has nothing to close.
    if (auto *nouvelleBase = panneauConstruit<PanneauNouvelleBase>())
        nouvelleBase->fermer();
    if (auto *reponses = panneauConstruit<PanneauReponses>())
        reponses->fermerListe();
    if (auto *vignettes = panneauConstruit<PanneauVignettes>())
        vignettes->fermer();
    m_question->show();
}

void Zoubiko::montrerQuestion(bool visible)
{
    m_question->setVisible(visible);
}

void Zoubiko::enregistrerPanneau(const PanneauFenetre &panneau)
{
    // One registration a place: a later one replaces it.
    for (PanneauFenetre &p : m_panneaux)
        if (p.place == panneau.place) {
            p = panneau;
            return;
        }
    m_panneaux << panneau;
}

// ---- Quit and minimise ----

void Zoubiko::Image3_Click()
{
    if (actionsBloquees())
        return;
    if (Dialogues::questionNpa(FichierNpa::quitter(), questionQuitter()))
        terminerProgramme();
}

void Zoubiko::Image94_Click()
{
    if (actionsBloquees())
        return;
    showMinimized();
}

void Zoubiko::terminerProgramme()
{
    m_termine = true;
    LectureSon::arreter(*m_son);
    hide();
    QCoreApplication::exit(0);
}
