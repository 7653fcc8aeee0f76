/*
 * Reads and writes the print settings as text records in three files of the program folder. Each
 * call opens its file anew, so nothing is cached here and a value written by one method reaches
 * the others through the file. Both orientations share a file, the landscape pair right after the
 * portrait one, and an orientation other than 2 counts as portrait.
 */
#include "MemoiresImpression.h"

#include "DossierProgramme.h"
#include "RecordFile.h"
#include "Texte.h"

namespace
{
constexpr int LongueurReglages = 1000;
constexpr int LongueurMarges = 10;

QString chemin(const QString &nom)
{
    return DossierProgramme::fichier(nom);
}

void completer(const QString &nom, int longueur)
{
    RecordFile f(chemin(nom), longueur);
    for (int n = 1; n <= 10; ++n) {
        // Only records that read as empty are written, so stored settings survive a repeated call.
        if (f.readText(n).isEmpty())
            f.writeText(n, QString());
    }
}
} // namespace

// The leading :: is needed below: inside the class the plain name finds this method, which takes
// no arguments, and the calls would not compile.
void MemoiresImpression::completer()
{
    ::completer(fichierReglages(), LongueurReglages);
    ::completer(fichierMarges(), LongueurMarges);
}

MemoiresImpression::StyleTitre MemoiresImpression::lireStyleTitre()
{
    RecordFile f(chemin(fichierReglages()), LongueurReglages);
    return { f.readText(1), f.readText(2), f.readText(3), f.readText(4), f.readText(5), f.readText(10) };
}

QStringList MemoiresImpression::lireCadre(int orientation)
{
    RecordFile f(chemin(fichierReglages()), LongueurReglages);
    const int premier = orientation == 2 ? 8 : 6;
    return { f.readText(premier), f.readText(premier + 1) };
}

bool MemoiresImpression::ecrireCadre(int orientation, int largeur, int hauteur)
{
    RecordFile f(chemin(fichierReglages()), LongueurReglages);
    return f.writeTexts(orientation == 2 ? 8 : 6, { QString::number(largeur), QString::number(hauteur) });
}

QStringList MemoiresImpression::lireMarges(int orientation)
{
    RecordFile f(chemin(fichierMarges()), LongueurMarges);
    const int premier = orientation == 2 ? 3 : 1;
    return { f.readText(premier), f.readText(premier + 1) };
}

bool MemoiresImpression::ecrireMarges(int orientation, const QString &haut, const QString &gauche)
{
    RecordFile f(chemin(fichierMarges()), LongueurMarges);
    // The list counts from 0 and the records from 1, so the landscape pair, records 3 and 4, sits
    // at indexes 2 and 3.
    QStringList quatre { f.readText(1), f.readText(2), f.readText(3), f.readText(4) };
    const int i = orientation == 2 ? 2 : 0;
    quatre[i] = haut;
    quatre[i + 1] = gauche;
    return f.writeTexts(1, quatre);
}

bool MemoiresImpression::titreActif()
{
    // The tick box takes the record's numeric value: 1 is ticked.
    return Texte::valeurNumerique(RecordFile::read(chemin(fichierTitre()), LongueurMarges, 1)) == 1;
}

bool MemoiresImpression::ecrireTitreActif(bool actif)
{
    return RecordFile::write(
        chemin(fichierTitre()), LongueurMarges, 1, actif ? QStringLiteral("1") : QStringLiteral("0"));
}
