/*
 * Drives the four transfer jobs from the toolbar menu. Each job first has a drive chosen and a
 * question answered, then calls CommencerCopie, runs the transfer with callbacks that move the
 * progress box, and ends in conclure. Export takes one step more: the menu opens the picker, whose
 * choice comes back through List7_Click. Leaving a job before CommencerCopie needs no cleanup,
 * since neither the busy flag nor the speech line has changed yet.
 */
#include "MenuTransfert.h"

#include "Base.h"
#include "ChoisirLecteur.h"
#include "Dialogues.h"
#include "LecteurChoisi.h"
#include "NomBase.h"
#include "PanneauCopie.h"
#include "PanneauExportation.h"
#include "PanneauParametres.h"
#include "ResultatTransfert.h"
#include "ServicesFenetre.h"
#include "SuiviTransfert.h"
#include "TransfertEcriture.h"
#include "TransfertErreur.h"
#include "TransfertLecture.h"

#include <QWidget>

namespace
{
const QString Paragraphe = QStringLiteral("\n\n");
} // namespace

// Both panels are widgets with a Qt parent, the speech area or else the window, which deletes
// them; the pointers here do not own them. The services and the settings panel are held by
// reference and must outlive this object.
MenuTransfert::MenuTransfert(ServicesFenetre &services, QWidget *fenetre, PanneauParametres &parametres)
    : QObject(fenetre)
    , m_services(services)
    , m_parametres(parametres)
    , m_exportation(new PanneauExportation(services, fenetre))
    , m_copie(new PanneauCopie(services, fenetre))
{
    setObjectName(QStringLiteral("MenuTransfert"));
    // The picker closes itself before it hands over the name, so the drive dialog does not open
    // with the picker still showing.
    m_exportation->surChoix([this](const QString &nom) { List7_Click(nom); });
    // With this as context object, Qt drops the connection when the menu is destroyed.
    connect(&parametres, &PanneauParametres::exportationAFermer, this, [this] { m_exportation->fermer(); });
}

void MenuTransfert::Image65_Click()
{
    // CommencerCopie raises this flag and the end of the job lowers it, so the menu cannot start a
    // second job while one is copying.
    if (m_services.etat().occupe)
        return;
    // The settings panel and the picker close, whatever follows.
    m_parametres.masquer();
    m_exportation->fermer();
    // Read before the menu opens: the picker will list the bases as they stood at that moment,
    // while Sauvegarder reads the names afresh.
    const QStringList bases = Base::noms();
    const int choix = Dialogues::choix(
        { QStringLiteral("Exporter une base de donnée"), QStringLiteral("Sauvegarder toutes les bases"),
            QStringLiteral("Importer une base de donnée"), QStringLiteral("Restaurer toutes les bases"), QString() });
    m_services.laisserPasser();
    // The answers follow the order of the captions, counted from 1: 3 is "Importer une base de
    // donnée", the third one. 0 leaves without doing anything, and 1 has no case of its own but
    // falls to default, the export. A caption added or moved in the list above needs the cases
    // changed with it.
    switch (choix) {
    case 0:
        return;
    case 2:
        Sauvegarder();
        return;
    case 3:
        Importer();
        return;
    case 4:
        Restaurer();
        return;
    default:
        if (bases.isEmpty()) {
            Dialogues::information(QStringLiteral("Il n'y a aucune base à exporter."));
            return;
        }
        m_exportation->ouvrir(bases);
        return;
    }
}

// Fills both outputs only when a drive was chosen; after a cancel they keep their initial values,
// so callers must return on false.
bool MenuTransfert::ChoisirPeripherique(LecteurChoisi &lecteur, QString &libelle)
{
    const ChoisirLecteur::Choix c = ChoisirLecteur::choisir();
    if (c.annule())
        return false;
    libelle = c.reponse.libelle;
    lecteur = c.lecteur;
    return true;
}

// Bundles the callbacks through which a transfer reports back: the total once it is known, each
// step forward, and the chance to let the window breathe. They capture this menu, so the bundle
// must not be used after it is gone.
SuiviTransfert MenuTransfert::suivi()
{
    SuiviTransfert s;
    s.ouvrir = [this](int total) { m_copie->OuvrirProgression(total); };
    s.avancer = [this] { m_copie->AvancerCopie(); };
    s.laisserPasser = [this] { m_services.laisserPasser(); };
    return s;
}

// Exactly one of the two endings runs, and both take down the progress box and clear the busy
// flag. A job that has called CommencerCopie must therefore come through here, or the menu would
// stay blocked.
void MenuTransfert::conclure(const ResultatTransfert &resultat, const QString &succes)
{
    if (resultat.reussi())
        m_copie->TerminerCopie(resultat.messageFin(succes));
    else
        m_copie->InterrompreCopie(resultat.texteErreur);
}

// Checks for bases before asking for a drive, so that nobody picks one for an empty backup.
void MenuTransfert::Sauvegarder()
{
    if (Base::noms().isEmpty()) {
        Dialogues::information(QStringLiteral("Il n'y a aucune base à sauvegarder."));
        return;
    }
    LecteurChoisi lecteur;
    QString libelle;
    if (!ChoisirPeripherique(lecteur, libelle))
        return;
    // Asked before CommencerCopie: a refusal here leaves the window as it was.
    if (!Dialogues::questionOui(
            QStringLiteral("Tu t'apprêtes à sauvegarder l'ensemble de tes données sur le périphérique :") + Paragraphe
            + libelle + Paragraphe + QStringLiteral("Veux-tu continuer ?")))
        return;
    m_copie->CommencerCopie(QStringLiteral("Je sauvegarde, merci de ta grande patience..."),
        QStringLiteral("Cela peut durer plusieurs minutes, en fonction du nombre de données à sauvegarder !"));
    // The whole backup runs while this argument is evaluated; conclure is entered only once the
    // result is there.
    conclure(TransfertEcriture::sauvegarder(lecteur, suivi()),
        QStringLiteral("La sauvegarde de toutes tes bases de données a été réalisée avec succès !") + Paragraphe
            + QStringLiteral(
                "Insère maintenant ton périphérique dans un autre ordinateur, puis lance la restauration !"));
}

void MenuTransfert::List7_Click(const QString &nomBase)
{
    // Already closed when the picker made the call; closing again is harmless and covers a direct
    // call.
    m_exportation->fermer();
    // A name the marker cannot carry, or that the import would refuse.
    const QString raison = NomBase::verifier(nomBase);
    // Two cases share the message. A name refused by the validator adds its reason; a base whose
    // file has gone since the list was filled has no reason, and the first sentence stands alone.
    if (!raison.isEmpty() || !Base::existe(nomBase)) {
        Dialogues::information(QStringLiteral("Cette base de données ne peut être exportée.")
            + (raison.isEmpty() ? QString() : Paragraphe + raison));
        return;
    }
    LecteurChoisi lecteur;
    QString libelle;
    if (!ChoisirPeripherique(lecteur, libelle))
        return;
    // For a base called Animaux the text reads "ta base de données [Animaux] sur le périphérique
    // :", with the drive's label on the next line.
    if (!Dialogues::questionOui(QStringLiteral("Tu t'apprêtes à exporter ta base de données ") + QLatin1Char('[')
            + nomBase + QStringLiteral("] ") + QStringLiteral("sur le périphérique :") + QLatin1Char('\n') + libelle
            + Paragraphe + QStringLiteral("Veux-tu continuer ?")))
        return;
    m_copie->CommencerCopie(QStringLiteral("J'exporte ta base, merci de ta merveilleuse patience..."),
        QStringLiteral("Cela peut durer plusieurs minutes, en fonction du nombre de données à exporter !"));
    conclure(TransfertEcriture::exporter(lecteur, nomBase, suivi()),
        QStringLiteral("L'exportation de ta base de données a été réalisée avec succès !") + Paragraphe
            + QStringLiteral(
                "Insère maintenant ton périphérique dans un autre ordinateur, puis lance l'importation !"));
}

void MenuTransfert::Importer()
{
    LecteurChoisi lecteur;
    QString libelle;
    if (!ChoisirPeripherique(lecteur, libelle))
        return;
    // Looks at the drive before anything is overwritten; the name found here is the one shown in
    // the question and then passed to importer.
    const TransfertLecture::Import import = TransfertLecture::verifierImport(lecteur);
    // The order of the three tests matters. A lost drive comes first, as the other fields say
    // nothing useful then; a forbidden name comes before trouve, so the user reads why it was
    // refused instead of being told that nothing was found.
    if (import.perdu) {
        Dialogues::critique(TransfertErreur::perdu());
        return;
    }
    if (!import.raison.isEmpty()) {
        Dialogues::information(QStringLiteral("La base de données de ce périphérique porte un nom qui n'est pas "
                                              "permis : [ ")
            + import.nomBase + QStringLiteral(" ]") + Paragraphe + import.raison);
        return;
    }
    if (!import.trouve) {
        Dialogues::information(
            QStringLiteral("Je n'ai trouvé aucune base de données à importer dans ce périphérique !"));
        return;
    }
    // The last stop before a base of the same name is replaced.
    if (!Dialogues::questionOui(
            QStringLiteral("ATTENTION, TRES IMPORTANT : Tu t'apprêtes à importer cette base de données : ") + Paragraphe
            + QStringLiteral("[ ") + import.nomBase + QStringLiteral(" ]") + Paragraphe
            + QStringLiteral(
                "S'il y a une base qui porte le même nom sur ton ordinateur, elle sera écrasée et remplacée !")
            + Paragraphe + QStringLiteral("Veux-tu continuer ?")))
        return;
    m_copie->CommencerCopie(QStringLiteral("J'importe la base de donnée, merci de ta patience..."),
        QStringLiteral("Cela peut durer plusieurs minutes, en fonction du nombre de données à restaurer !"));
    conclure(TransfertLecture::importer(lecteur, import.nomBase, suivi()),
        QStringLiteral("L'importation de cette base de données est un vrai succès !"));
}

void MenuTransfert::Restaurer()
{
    LecteurChoisi lecteur;
    QString libelle;
    if (!ChoisirPeripherique(lecteur, libelle))
        return;
    // A lost drive is reported apart from the return value, and tested first, so that it is not
    // mistaken for a drive without data.
    bool perdu = false;
    const bool trouvee = TransfertLecture::verifierRestauration(lecteur, &perdu);
    if (perdu) {
        Dialogues::critique(TransfertErreur::perdu());
        return;
    }
    if (!trouvee) {
        Dialogues::information(QStringLiteral("Je n'ai trouvé aucune donnée à restaurer dans ce périphérique !"));
        return;
    }
    // Existing bases of the same names are replaced, hence the question comes before the busy
    // texts and the copy.
    if (!Dialogues::questionOui(
            QStringLiteral("ATTENTION, TRES IMPORTANT : Tu t'apprêtes à restaurer l'ensemble des données d'un autre "
                           "ordinateur ! Cette fonction est principalement réservée en cas de changement d'ordinateur "
                           "et de réinstallation de tes données sur ce nouvel ordinateur vierge de bases.")
            + Paragraphe
            + QStringLiteral(
                "S'il y a des bases existantes (de même nom), elles seront écrasées et remplacées ! Veux-tu "
                "continuer ?")))
        return;
    m_copie->CommencerCopie(QStringLiteral("Je restaure tes données, merci de ta patience..."),
        QStringLiteral("Cela peut durer plusieurs minutes, en fonction du nombre de données à restaurer !"));
    // No base name is passed, unlike importer: the restoration takes its bases from the drive.
    conclure(TransfertLecture::restaurer(lecteur, suivi()),
        QStringLiteral("La restauration de toutes tes bases de données a été réalisée avec succès !"));
}
