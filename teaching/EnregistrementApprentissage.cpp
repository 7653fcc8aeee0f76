/*
 * Turns the wizard's raw answers into an entry and adds it to a base. champs() cleans the fields,
 * ecrire() checks the base, then the cleaned fields, and finally hands the entry and its picture
 * writers to EcritureFiche::enregistrer(). The first check that fails returns false before that
 * call.
 */
#include "EnregistrementApprentissage.h"

#include "Base.h"
#include "EcritureFiche.h"
#include "TableSons.h"
#include "TableVisages.h"
#include "Texte.h"
#include "Win1252.h"

namespace
{
// Keywords are read split at blanks: line breaks and tabs become blanks.
QString motsClesSurUneLigne(const QString &texte)
{
    QString t = texte;
    // The pair goes first, so "a\r\nb" becomes "a b" with one blank, not two.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar c : { QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('\t') })
        t.replace(c, QLatin1Char(' '));
    return t;
}

// The fields as the wizard gives them; the save puts a long answer into its side file.
Fiche champs(const EnregistrementApprentissage::Donnees &d)
{
    Fiche f;
    f.visage = TableVisages::fichier(d.visage);
    f.son = TableSons::fichier(d.son);
    f.question = Texte::sansBlancs(d.question);
    f.reponse = Texte::sansBlancs(d.reponse);
    f.motsCles = Texte::sansBlancs(motsClesSurUneLigne(d.motsCles));
    f.adresseInternet = Texte::sansBlancs(d.adresse);
    // A link name without an address is dropped.
    f.nomLien = f.adresseInternet.isEmpty() ? QString() : Texte::sansBlancs(d.nomLien);
    f.fermerApresReponse = d.fermer ? QStringLiteral("1") : QStringLiteral("0");
    return f;
}
} // namespace

bool EnregistrementApprentissage::ecrire(const Donnees &d, Fiche *ecrite, QString *erreur)
{
    const auto echec = [erreur](const QString &detail) {
        if (erreur)
            *erreur = QStringLiteral("Ta réponse n'a pas pu être enregistrée. ") + detail;
        return false;
    };

    if (d.base.isEmpty())
        return echec(QStringLiteral("Il n'y a aucune base de données dans laquelle l'enregistrer."));
    if (!Base::existe(d.base))
        return echec(QStringLiteral("La base de données « ") + d.base + QStringLiteral(" » est introuvable."));

    EcritureFiche::Contenu e;
    e.fiche = champs(d);
    const Fiche &f = e.fiche;
    // Tested after trimming, so an answer made of blanks counts as empty.
    if (f.question.isEmpty() || f.reponse.isEmpty())
        return echec(QStringLiteral("La question ou la réponse est vide."));
    // "é" passes, a Greek omega is refused; the face and sound names come from tables and are not
    // tested.
    for (const QString &t : { f.question, f.reponse, f.motsCles, f.adresseInternet, f.nomLien })
        if (!Win1252::canEncode(t))
            return echec(QStringLiteral("Elle contient un caractère que je ne sais pas enregistrer."));
    e.photos = d.images;

    // Kept apart from erreur, which may be null and gets the sentence's opening added.
    QString detail;
    if (!EcritureFiche::enregistrer(d.base, EcritureFiche::Nouvelle, e, ecrite, &detail))
        return echec(detail);
    return true;
}
