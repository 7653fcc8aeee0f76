#pragma once

#include "Parametres.h"
#include "ResultatRecherche.h"

#include <QString>
#include <QStringList>

#include <functional>

// Hooks for the window while the search runs (all optional).
struct SuiviRecherche {
    std::function<void()> annonce; // before the first base is read
    std::function<void(const Fiche &, const QString &reponse)> premiereReponse;
    std::function<void(int numero, const QString &image)> imageTrouvee; // numero from 1
};

// The search of every base of the program folder, in listing order.
class RechercheReponses
{
public:
    static ResultatRecherche chercher(const QString &question, const Parametres &p);
    static ResultatRecherche chercher(const QString &question, const Parametres &p, const SuiviRecherche &suivi);

    static const QStringList &motsVides();
    // The words of a question as the search cuts them (trimmed, lowered, split at
    // every blank, empty words kept).
    static QStringList mots(const QString &question);
};
