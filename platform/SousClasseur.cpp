/*
 * Lets an owner see a window's events before the window does, through one event filter object per
 * hook. poserCrochet() installs it and oterCrochet() detaches it; in between, a true result from
 * the owner's WindowProc stops the event, and false lets it go on.
 */
#include "SousClasseur.h"

#include "ISubclasser.h"

#include <QEvent>

namespace
{
// The routing of one hook: an event filter on the hooked window.
class Routage : public QObject
{
public:
    Routage(ISubclasser *proprietaire, QObject *fenetre, const QList<int> &filtre)
        : QObject(fenetre)
        , m_proprietaire(proprietaire)
        , m_fenetre(fenetre)
        , m_filtre(filtre)
    {
    }
    void detacher() { m_proprietaire = nullptr; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!m_proprietaire || o != m_fenetre)
            return false;
        if (!m_filtre.isEmpty() && !m_filtre.contains(int(e->type())))
            return false;
        return m_proprietaire->WindowProc(o, e);
    }

private:
    ISubclasser *m_proprietaire;
    QObject *m_fenetre;
    QList<int> m_filtre;
};
} // namespace

void SousClasseur::poserCrochet(
    CrochetFenetre &crochet, ISubclasser *proprietaire, QObject *fenetre, bool, const QList<int> &filtre)
{
    // Runs before the null tests, so passing no window or no owner still removes the old hook.
    oterCrochet(crochet);
    crochet.fenetre = fenetre;
    if (!fenetre || !proprietaire)
        return;
    auto *r = new Routage(proprietaire, fenetre, filtre);
    fenetre->installEventFilter(r);
    crochet.routage = r;
}

void SousClasseur::oterCrochet(CrochetFenetre &crochet)
{
    if (auto *r = static_cast<Routage *>(crochet.routage.data())) {
        if (crochet.fenetre)
            crochet.fenetre->removeEventFilter(r);
        // Deletion is deferred, so the owner is cut off at once and may be destroyed before the
        // routing is.
        r->detacher();
        // The message that led here may still be travelling through it.
        r->deleteLater();
    }
    crochet.routage = nullptr;
}

bool SousClasseur::transmettreMessage(const CrochetFenetre &, QObject *, QEvent *)
{
    return false;
}
