#pragma once

#include "Fiche.h"

#include <QString>

// The answer of an entry as text: a short one in its Reponse record, a long
// one in a ".txt" side file of the program folder (Windows-1252). Both keep
// line breaks as CR LF; the program works with "\n".
class TexteReponse
{
public:
    static constexpr int Limite = 490; // longer answers go to a ".txt" side file
    static constexpr int LimiteLongue = 64000;

    // The answer of an entry: Reponse, or the text of its ".txt" side file;
    // line breaks come back as "\n". A missing or unsafe side file gives "".
    static QString lire(const Fiche &fiche);
    // Length as stored: a line break counts two (CR LF).
    static int longueurStockee(const QString &texte);
    static bool estLongue(const QString &texte) { return longueurStockee(texte) > Limite; }
    // Line breaks as CR LF, the form kept in records and ".txt" files.
    static QString versCrLf(const QString &texte);
    static QString versLf(const QString &texte);
    // Writes a ".txt" side file (Windows-1252, CR LF) under a bare ".txt" name.
    static bool ecrire(const QString &nomFichier, const QString &texte, QString *erreur = nullptr);
};
