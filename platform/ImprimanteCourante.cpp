/*
 * Keeps one QPrinter for the whole program, with the font and colour of the next texts beside it.
 * Whatever needs the device goes through imprimante(), which builds it on first use as A4 on the
 * default printer. appliquerSortie() alone decides between a PDF file and a real queue, and runs
 * again when the printer or the PDF path changes.
 */
#include "ImprimanteCourante.h"

#include "Imprimantes.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace
{
struct Etat {
    std::unique_ptr<QPrinter> imprimante;
    QString nom;
    QFont police { QStringLiteral("Arial"), 10 };
    QColor couleur { Qt::black };
    QString sortiePdf;
};

Etat &etat()
{
    static Etat e;
    return e;
}

// An empty name, as on a system without a default printer, goes to PDF like the fake printers.
// Without a chosen path the file has a fixed name in the temporary folder.
void appliquerSortie(QPrinter &p, const QString &nom)
{
    if (Imprimantes::factices() || nom.isEmpty()) {
        QString pdf = etat().sortiePdf;
        if (pdf.isEmpty())
            pdf = QDir::temp().filePath(QStringLiteral("zoubiko-impression.pdf"));
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    } else {
        p.setOutputFormat(QPrinter::NativeFormat);
        p.setPrinterName(nom);
    }
}
} // namespace

QPrinter &ImprimanteCourante::imprimante()
{
    Etat &e = etat();
    if (!e.imprimante) {
        e.imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        e.imprimante->setPageSize(QPageSize(QPageSize::A4));
        e.nom = Imprimantes::parDefaut();
        appliquerSortie(*e.imprimante, e.nom);
    }
    return *e.imprimante;
}

bool ImprimanteCourante::choisir(const QString &nom)
{
    if (!Imprimantes::existe(nom))
        return false;
    // The device is built before the name is stored, because building it sets the name to the
    // default printer's.
    QPrinter &p = imprimante();
    etat().nom = nom;
    appliquerSortie(p, nom);
    return true;
}

QString ImprimanteCourante::nom()
{
    // Called for its side effect: the name is filled in when the device is built.
    imprimante();
    return etat().nom;
}

void ImprimanteCourante::setOrientation(QPageLayout::Orientation o)
{
    imprimante().setPageOrientation(o);
}

QPageLayout::Orientation ImprimanteCourante::orientation()
{
    return imprimante().pageLayout().orientation();
}

void ImprimanteCourante::setPapier(int id)
{
    imprimante().setPageSize(QPageSize(QPageSize::PageSizeId(id)));
}

int ImprimanteCourante::papier()
{
    return int(imprimante().pageLayout().pageSize().id());
}

QFont &ImprimanteCourante::police()
{
    return etat().police;
}

QColor &ImprimanteCourante::couleur()
{
    return etat().couleur;
}

void ImprimanteCourante::setSortiePdf(const QString &chemin)
{
    etat().sortiePdf = chemin;
    // Without a device the path is just kept; imprimante() applies it when it builds one.
    if (etat().imprimante)
        appliquerSortie(*etat().imprimante, etat().nom);
}

QString ImprimanteCourante::sortiePdf()
{
    return etat().sortiePdf;
}

// The PDF path is kept. A reference taken earlier from imprimante() is dead after this, while
// those from police() and couleur() still point to the live state.
void ImprimanteCourante::reinitialiser()
{
    Etat &e = etat();
    e.imprimante.reset();
    e.nom.clear();
    e.police = QFont(QStringLiteral("Arial"), 10);
    e.couleur = Qt::black;
}
