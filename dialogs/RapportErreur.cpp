/*
 * Passes error texts on to the report dialog and tests whether a file of the program folder can be
 * opened for reading and writing.
 */
#include "RapportErreur.h"

#include "Dialogues.h"
#include "DossierProgramme.h"
#include "ErreursSysteme.h"

#include <QFile>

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
    return ErreursSysteme::texte(numero);
}

int RapportErreur::erreurFichier(const QString &nomFichier)
{
    QFile f(DossierProgramme::fichier(nomFichier));
    if (f.open(QIODevice::ReadWrite))
        return 0;
    const int n = ErreursSysteme::depuisFichier(f);
    // 0 means success to the callers, so a failure without a number of its own is given
    // AccesCheminFichier.
    return n ? n : int(ErreursSysteme::AccesCheminFichier);
}
