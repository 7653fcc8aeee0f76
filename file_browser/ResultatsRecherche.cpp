/*
 * Keeps search hits as numbered records in a file of the program folder, and splits a hit into
 * name and folder.
 */
#include "ResultatsRecherche.h"

#include "DossierProgramme.h"

#include <QFile>

ResultatsRecherche::ResultatsRecherche()
{
    const QString chemin = DossierProgramme::fichier(nomFichier());
    // Removed before opening, so a shorter search leaves no older hits behind its own.
    QFile::remove(chemin);
    m_fichier = std::make_unique<RecordFile>(chemin, Longueur);
}

ResultatsRecherche::~ResultatsRecherche() = default;

bool ResultatsRecherche::ecrire(int n, const QString &chemin)
{
    return m_fichier->isOpen() && m_fichier->writeText(n, chemin);
}

QString ResultatsRecherche::lire(int n)
{
    return RecordFile::read(DossierProgramme::fichier(nomFichier()), Longueur, n, RecordFile::Mode::ReadOnly);
}

ResultatsRecherche::Reponse ResultatsRecherche::separer(const QString &chemin)
{
    // Starting at size - 2 skips a closing backslash: "C:\a\" splits at index 2 into "a\" and
    // "C:".
    for (int i = int(chemin.size()) - 2; i >= 1; --i) {
        if (chemin.at(i) == QLatin1Char('\\'))
            return { chemin.mid(i + 1, 1000).trimmed(), chemin.left(i).trimmed() };
    }
    return {};
}
