#pragma once

#include <QString>
#include <QStringList>

// "MessageMultiQuestions.tmp", the choice box's exchange (1000-byte variant records):
// 1 to 5 the choices ("" = none), 6 the heading; answer in record 1.
class EchangeChoix
{
public:
    static constexpr int Longueur = 1000;
    static QString nomFichier() { return QStringLiteral("MessageMultiQuestions.tmp"); }

    static bool ecrireRequete(const QStringList &choix, const QString &intitule = QString());
    static QStringList lireChoix(); // always 5 entries
    static QString lireIntitule();
    static bool ecrireReponse(const QString &reponse); // " 1" to " 5" or "Annuler"
    static QString lireReponse();
    // The chosen number 1 to 5, 0 for anything else.
    static int numeroChoisi(const QString &reponse);
};
