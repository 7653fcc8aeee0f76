#include "AssistantApprentissage.h"
#include "MenuTransfert.h"
#include "PanneauCopie.h"
#include "PanneauExportation.h"
#include "PanneauListeFiches.h"
#include "PanneauNouvelleBase.h"
#include "PanneauParametres.h"
#include "PanneauReponses.h"
#include "PanneauVignettes.h"
#include "ParametresFichesPanneau.h"
#include "TablePanneaux.h"
#include "Twips.h"
#include "Zoubiko.h"

#include <initializer_list>
#include <utility>

namespace
{
using Ligne = TablePanneaux::Ligne;

// A toolbar button of a panel of class T and the handler a click runs.
template <class T> using BoutonDe = std::pair<QString, void (T::*)()>;

// A panel of class T: the toolbar buttons it owns, how it is built and, when
// it is not itself the one widget to stack, the widgets it lays.
template <class T>
Ligne ligne(std::initializer_list<BoutonDe<T>> boutons, std::function<T *(Zoubiko &)> construire,
    std::function<QList<QWidget *>(T &)> couches = {})
{
    Ligne l;
    l.type = typeid(T);
    for (const auto &[nom, clic] : boutons)
        l.boutons.push_back({ nom, [clic](QObject *p) { (static_cast<T *>(p)->*clic)(); } });
    l.construire = std::move(construire);
    if (couches)
        l.couches = [couches](QObject *p) { return couches(*static_cast<T *>(p)); };
    return l;
}

// The place of one of the window's own boxes, built with the window.
Ligne boite(const QString &nom)
{
    Ligne l;
    l.boite = nom;
    return l;
}

// A panel that covers the speech area: laid over it, hidden until it opens.
template <class T> T *surZone(Zoubiko &z)
{
    auto *p = new T(z, &z);
    p->move(Twips::versPixels(QPoint(390, 375)));
    p->setAttribute(Qt::WA_NoMousePropagation);
    p->hide();
    return p;
}
} // namespace

const std::vector<TablePanneaux::Ligne> &TablePanneaux::lignes()
{
    static const std::vector<Ligne> lignes = {
        boite(QStringLiteral("Picture4")), // the speech area
        ligne<PanneauVignettes>({}, surZone<PanneauVignettes>),
        // The offer of a new base, over the question box; under the wizard
        // that follows a creation and the settings opened meanwhile.
        ligne<PanneauNouvelleBase>({}, [](Zoubiko &z) { return new PanneauNouvelleBase(z, &z); }),
        ligne<AssistantApprentissage>({},
            [](Zoubiko &z) {
                auto *a = surZone<AssistantApprentissage>(z);
                // The wizard's reset also closes panels of the window.
                QObject::connect(a, &AssistantApprentissage::reinitialisation, &z, &Zoubiko::reinitialiserFenetre);
                // While the save celebrates, the question box steps aside.
                QObject::connect(
                    a, &AssistantApprentissage::celebration, &z, [&z](bool enCours) { z.montrerQuestion(!enCours); });
                return a;
            }),
        boite(QStringLiteral("Text16")), // "Composition du texte en cours..."
        ligne<PanneauParametres>({ { QStringLiteral("Image2"), &PanneauParametres::Image2_Click },
                                     { QStringLiteral("Image64"), &PanneauParametres::Image64_Click } },
            [](Zoubiko &z) {
                auto *parametres = surZone<PanneauParametres>(z);
                // The entry list and its sheet lie inside the settings panel.
                auto *fiches = new PanneauListeFiches(z, *new ParametresFichesPanneau(parametres));
                QObject::connect(
                    parametres, &PanneauParametres::modifierDonneesDemande, fiches, &PanneauListeFiches::Label27_Click);
                QObject::connect(
                    parametres, &PanneauParametres::ouvert, fiches, &PanneauListeFiches::ouvertureParametres);
                return parametres;
            }),
        // The export picker and the progress box, in the speech area.
        ligne<MenuTransfert>(
            { { QStringLiteral("Image65"), &MenuTransfert::Image65_Click } },
            [](Zoubiko &z) { return new MenuTransfert(z, &z, *z.panneau<PanneauParametres>()); },
            [](MenuTransfert &m) {
                return QList<QWidget *> { m.exportation(), m.copie() };
            }),
        // The answer panel, in the speech area over the toolbar and the transfer boxes.
        ligne<PanneauReponses>({},
            [](Zoubiko &z) {
                auto *r = new PanneauReponses(z, z.zoneParole());
                r->setAttribute(Qt::WA_NoMousePropagation);
                r->hide();
                r->move(0, Twips::versPixels(6600));
                r->lierVignettes(z.panneau<PanneauVignettes>());
                return r;
            }),
        boite(QStringLiteral("TextSetFocus")), // the focus holder, beyond the shown area
    };
    return lignes;
}
