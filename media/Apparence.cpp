/*
 * Gives the windows their shared font and colours. The font builders first ask dosisDisponible(),
 * which loads the shipped font file if the system lacks the family, then build a QFont by family
 * name. The colour helpers edit a copy of the control's palette and set it back, so its other
 * roles stay as they were.
 */
#include "Apparence.h"

#include "DossierProgramme.h"
#include "FichierOrdinaire.h"

#include <QFile>
#include <QFontDatabase>
#include <QWidget>

namespace
{
bool familleInstallee()
{
    const QStringList familles = QFontDatabase::families();
    return std::any_of(familles.cbegin(), familles.cend(),
        [](const QString &f) { return f.compare(Apparence::famille(), Qt::CaseInsensitive) == 0; });
}
} // namespace

bool Apparence::dosisDisponible()
{
    // Success is remembered, failure is not: while the family is missing, each call looks again
    // and retries the file.
    static bool trouvee = false;
    if (trouvee)
        return true;
    if (!familleInstallee()) {
        // The font file shipped in the program folder, when the system lacks the family.
        // Read here, never waiting on a pipe put under its name.
        const QString fichier = QStringLiteral("dosis.light.ttf");
        QFile police(DossierProgramme::fichier(fichier));
        if (DossierProgramme::existe(fichier) && FichierOrdinaire::ouvrir(police, QIODevice::ReadOnly) == 0)
            QFontDatabase::addApplicationFontFromData(police.readAll());
    }
    // Asked again rather than assumed: the file may be absent, unreadable or hold another family.
    trouvee = familleInstallee();
    return trouvee;
}

QFont Apparence::dosis(double points, bool gras)
{
    // The result is ignored: the call is there to load the family before the font is matched by
    // name.
    dosisDisponible();
    QFont f(famille());
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

QFont Apparence::dosisLegere(double points)
{
    QFont f = dosis(points);
    f.setWeight(QFont::Light);
    return f;
}

QFont Apparence::dosisPixels(int pixels, QFont::Weight graisse)
{
    dosisDisponible();
    QFont f(famille());
    f.setPixelSize(pixels);
    f.setWeight(graisse);
    return f;
}

void Apparence::appliquerDosis(QWidget *w, double points, bool gras)
{
    w->setFont(dosis(points, gras));
}

void Apparence::taillePolice(QWidget *w, double points)
{
    // Starts from the control's own font, so family and weight survive the change of size.
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
}

void Apparence::fond(QWidget *w, const QColor &couleur)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    // Both roles, since plain widgets paint Window while text boxes and lists paint Base.
    p.setColor(QPalette::Window, couleur);
    p.setColor(QPalette::Base, couleur);
    w->setPalette(p);
}

void Apparence::couleurs(QWidget *w, const QColor &texte, const QColor &fond)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Text, texte);
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::Window, fond);
    w->setPalette(p);
}
