#include "RapportErreur.h"

#include "Dialogues.h"
#include "DossierProgramme.h"

#include <QFile>

#if defined(ZK_AVEC_PLATFORM) && __has_include("ErreursSysteme.h")
#include "ErreursSysteme.h"
#define ZK_ERREURS_SYSTEME 1
#endif

void RapportErreur::signaler(const QString &texteSysteme, bool parInformation)
{
    Dialogues::rapportErreur(texteSysteme, parInformation);
}

void RapportErreur::signalerNumero(int numero, bool parInformation)
{
    Dialogues::rapportErreur(texteSysteme(numero), parInformation);
}

QString RapportErreur::texteSysteme(int numero)
{
#ifdef ZK_ERREURS_SYSTEME
    return ErreursSysteme::texte(numero);
#else
    return numero == 75 ? QStringLiteral("Erreur d'accès au chemin/fichier")
                        : QStringLiteral("Erreur définie par l'application ou par l'objet");
#endif
}

int RapportErreur::erreurFichier(const QString &nomFichier)
{
    QFile f(DossierProgramme::fichier(nomFichier));
    if (f.open(QIODevice::ReadWrite))
        return 0;
#ifdef ZK_ERREURS_SYSTEME
    const int n = ErreursSysteme::depuisFichier(f);
    return n ? n : int(ErreursSysteme::AccesCheminFichier);
#else
    return 75;
#endif
}
