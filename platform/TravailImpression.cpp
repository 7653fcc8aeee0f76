/*
 * Draws a document into a PDF through QPrinter, then passes the file to the print queue. Pages
 * drawn by the caller go through commencer(), the drawing calls and terminer(), while
 * imprimerDocument() does a whole text document in one call with a state of its own. Both ways
 * share preparer(), which checks the printer and chooses the PDF's path, and envoyer(), which must
 * run after the painter has ended, when the file is complete. The last job number is shared by the
 * whole program.
 */
#include "TravailImpression.h"

#include "EnvoiImpression.h"
#include "ImprimanteCourante.h"
#include "Imprimantes.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>

namespace
{
// Set by envoyer() alone: a refused job leaves 0, while a job that fails before it is handed over
// keeps the previous number.
int g_dernierTravail = 0;

QString rienImprime(const QString &phrase)
{
    return phrase + QStringLiteral(" : rien n'a été imprimé.");
}
} // namespace

// Member order matters: members are destroyed in reverse, so the painter goes before the printer
// it draws on, and the temporary folder, removed with its PDF, goes after both.
struct TravailImpression::Etat {
    QString nom;
    QString titre;
    bool factice = false;
    QTemporaryDir dossier;
    QString pdf;
    QPrinter imprimante { QPrinter::HighResolution };
    QPainter peintre;
    QPointF origine;
    double echelle = 1; // device units per twip
};

// Defined here, where Etat is complete, as the unique_ptr needs to delete it.
TravailImpression::TravailImpression() = default;

TravailImpression::~TravailImpression()
{
    if (m_etat && m_etat->peintre.isActive())
        m_etat->peintre.end();
}

bool TravailImpression::preparer(Etat &e, const QString &titre, QString *erreur)
{
    e.nom = ImprimanteCourante::nom();
    e.titre = titre;
    e.factice = Imprimantes::factices();
    // The list is asked again: the printer may have gone since it was chosen.
    if (e.nom.isEmpty() || !Imprimantes::existe(e.nom)) {
        if (erreur)
            *erreur = e.nom.isEmpty()
                ? rienImprime(QStringLiteral("Aucune imprimante n'est choisie"))
                : rienImprime(QStringLiteral("L'imprimante « ") + e.nom + QStringLiteral(" » n'est plus disponible"));
        return false;
    }
    if (e.factice) {
        e.pdf = ImprimanteCourante::sortiePdf();
        if (e.pdf.isEmpty())
            e.pdf = QDir::temp().filePath(QStringLiteral("zoubiko-impression.pdf"));
    } else {
        if (!e.dossier.isValid()) {
            if (erreur)
                *erreur = rienImprime(QStringLiteral("L'impression n'a pas pu commencer"));
            return false;
        }
        e.pdf = e.dossier.filePath(QStringLiteral("document.pdf"));
    }
    e.imprimante.setOutputFormat(QPrinter::PdfFormat);
    e.imprimante.setOutputFileName(e.pdf);
    e.imprimante.setDocName(titre);
    e.imprimante.setCreator(QStringLiteral("Zoubiko"));
    return true;
}

bool TravailImpression::envoyer(Etat &e, QString *erreur)
{
    const QFileInfo pdf(e.pdf);
    // An ended painter does not prove that a file was written, so a missing or empty PDF stops
    // here, before the queue is asked.
    if (!pdf.isFile() || pdf.size() == 0) {
        if (erreur)
            *erreur = rienImprime(QStringLiteral("L'impression n'a pas pu se terminer"));
        return false;
    }
    if (e.factice) {
        g_dernierTravail = 0;
        return true;
    }
    // Taken from the layout drawn on, so imprimerDocument() asks for A4 whatever
    // ImprimanteCourante::papier() says.
    const QString papier = e.imprimante.pageLayout().pageSize().key();
    QString raison;
    g_dernierTravail = EnvoiImpression::envoyer(e.nom, e.pdf, e.titre, papier, &raison);
    if (g_dernierTravail == 0) {
        if (erreur)
            *erreur
                = rienImprime(QStringLiteral("L'imprimante « ") + e.nom + QStringLiteral(" » a refusé l'impression"));
        return false;
    }
    return true;
}

bool TravailImpression::commencer(const QString &titre, QString *erreur)
{
    m_etat = std::make_unique<Etat>();
    Etat &e = *m_etat;
    // On failure m_etat stays but its painter is inactive, so drawing does nothing and terminer()
    // returns false.
    if (!preparer(e, titre, erreur))
        return false;
    e.imprimante.setPageSize(QPageSize(QPageSize::PageSizeId(ImprimanteCourante::papier())));
    e.imprimante.setPageOrientation(ImprimanteCourante::orientation());
    // Positions count from the sheet's corner; the caller places the origin.
    e.imprimante.setFullPage(true);
    if (!e.peintre.begin(&e.imprimante)) {
        if (erreur)
            *erreur = rienImprime(QStringLiteral("L'impression n'a pas pu commencer"));
        m_etat.reset();
        return false;
    }
    e.peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    // A twip is 1/1440 inch: at 1200 dots per inch the scale is 0.833, so 720 twips, half an inch,
    // become 600 units.
    e.echelle = e.imprimante.resolution() / 1440.0;
    return true;
}

void TravailImpression::definirOrigine(const QPointF &twips)
{
    if (m_etat)
        m_etat->origine = twips;
}

void TravailImpression::dessinerImage(const QRectF &twips, const QImage &image)
{
    if (!m_etat || !m_etat->peintre.isActive() || image.isNull())
        return;
    Etat &e = *m_etat;
    // The origin is added before scaling, as both are in twips; drawImage then stretches the
    // picture to this rectangle, whatever its size in pixels.
    const QRectF cible((e.origine.x() + twips.x()) * e.echelle, (e.origine.y() + twips.y()) * e.echelle,
        twips.width() * e.echelle, twips.height() * e.echelle);
    e.peintre.drawImage(cible, image);
}

void TravailImpression::imprimerLigne(const QPointF &twips, const QString &texte)
{
    if (!m_etat || !m_etat->peintre.isActive())
        return;
    Etat &e = *m_etat;
    // Bound to the printer so that a size in points follows its resolution, not the screen's; the
    // metrics below need the same device to match.
    const QFont police(ImprimanteCourante::police(), &e.imprimante);
    e.peintre.setFont(police);
    e.peintre.setPen(ImprimanteCourante::couleur());
    // The printer writes from the top of the line; Qt from its base line.
    const QFontMetricsF mesures(police, &e.imprimante);
    const QPointF depart((e.origine.x() + twips.x()) * e.echelle, (e.origine.y() + twips.y()) * e.echelle);
    e.peintre.drawText(depart + QPointF(0, mesures.ascent()), texte);
}

bool TravailImpression::terminer(QString *erreur)
{
    if (!m_etat || !m_etat->peintre.isActive()) {
        if (erreur)
            *erreur = rienImprime(QStringLiteral("L'impression n'a pas pu commencer"));
        return false;
    }
    // Moved out so that the object is left empty on every path from here, while the temporary
    // folder lives until envoyer() returns.
    std::unique_ptr<Etat> e = std::move(m_etat);
    if (!e->peintre.end()) {
        if (erreur)
            *erreur = rienImprime(QStringLiteral("L'impression n'a pas pu se terminer"));
        return false;
    }
    return envoyer(*e, erreur);
}

bool TravailImpression::imprimerDocument(const QTextDocument &document, const QString &titre, QString *erreur)
{
    Etat e;
    if (!preparer(e, titre, erreur))
        return false;
    QFile::remove(e.pdf); // a file left from an earlier job must not pass for this one
    e.imprimante.setPageSize(QPageSize(QPageSize::A4));
    e.imprimante.setPageOrientation(QPageLayout::Portrait);
    e.imprimante.setFullPage(true);
    QPainter peintre;
    if (!peintre.begin(&e.imprimante)) {
        if (erreur)
            *erreur = rienImprime(QStringLiteral("L'impression n'a pas pu commencer"));
        return false;
    }
    // A copy laid out on the printer, cut into pages 2 cm inside the sheet's edges.
    std::unique_ptr<QTextDocument> copie(document.clone());
    QAbstractTextDocumentLayout *mise = copie->documentLayout();
    // Text is measured for the printer, so this comes before the page size and the page count that
    // depend on it.
    mise->setPaintDevice(&e.imprimante);
    // 2 cm is 0.787 inch: at 1200 dots per inch the margin is about 945 units.
    const qreal marge = 2 / 2.54 * e.imprimante.logicalDpiY();
    const QSizeF corps(e.imprimante.width() - 2 * marge, e.imprimante.height() - 2 * marge);
    copie->setDocumentMargin(0);
    copie->setPageSize(corps);
    for (int page = 0; page < copie->pageCount(); ++page) {
        if (page > 0)
            e.imprimante.newPage();
        peintre.save();
        // Brings the page's slice of the document under the top margin: with a body of 100 and a
        // margin of 10, page 1 shifts by -90, so heights 100 to 200 land on 10 to 110.
        peintre.translate(marge, marge - page * corps.height());
        // A paragraph across two pages shows on each only its own lines.
        const QRectF vue(QPointF(0, page * corps.height()), corps);
        peintre.setClipRect(vue);
        QAbstractTextDocumentLayout::PaintContext contexte;
        contexte.clip = vue;
        mise->draw(&peintre, contexte);
        peintre.restore();
    }
    if (!peintre.end()) {
        if (erreur)
            *erreur = rienImprime(QStringLiteral("L'impression n'a pas pu se terminer"));
        return false;
    }
    return envoyer(e, erreur);
}

int TravailImpression::dernierTravail()
{
    return g_dernierTravail;
}

int TravailImpression::resolutionImages()
{
    const QString nom = ImprimanteCourante::nom();
    const int ppp = nom.isEmpty() || Imprimantes::factices() ? 0 : EnvoiImpression::resolution(nom);
    // A queue at 1200 gives 600, one at 72 gives 150, and 0, no answer, gives 300.
    return ppp <= 0 ? ResolutionImagesParDefaut : std::clamp(ppp, 150, 600);
}
