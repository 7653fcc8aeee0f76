#include "EnregistrementApprentissage.h"

#include "Base.h"
#include "DossierProgramme.h"
#include "NomFichierAnnexe.h"
#include "TableSons.h"
#include "TableVisages.h"
#include "Texte.h"
#include "Win1252.h"

#include <QFile>

namespace
{
// Keywords are read split at blanks: line breaks and tabs become blanks.
QString motsClesSurUneLigne(const QString &texte)
{
    QString t = texte;
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar c : { QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('\t') })
        t.replace(c, QLatin1Char(' '));
    return t;
}
} // namespace

Fiche EnregistrementApprentissage::fiche(const Donnees &d)
{
    Fiche f;
    f.visage = TableVisages::fichier(d.visage);
    f.son = TableSons::fichier(d.son);
    f.question = Texte::sansBlancs(d.question);
    const QString reponse = Texte::sansBlancs(d.reponse);
    if (!Base::estReponseLongue(reponse))
        f.reponse = Base::versCrLf(reponse);
    f.motsCles = Texte::sansBlancs(motsClesSurUneLigne(d.motsCles));
    f.adresseInternet = Texte::sansBlancs(d.adresse);
    f.nomLien = f.adresseInternet.isEmpty() ? QString() : Texte::sansBlancs(d.nomLien);
    f.fermerApresReponse = d.fermer ? QStringLiteral("1") : QStringLiteral("0");
    return f;
}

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

    Fiche f = fiche(d);
    const QString reponse = Texte::sansBlancs(d.reponse);
    if (f.question.isEmpty() || reponse.isEmpty())
        return echec(QStringLiteral("La question ou la réponse est vide."));
    for (const QString &t : { f.question, reponse, f.motsCles, f.adresseInternet, f.nomLien })
        if (!Win1252::canEncode(t))
            return echec(QStringLiteral("Elle contient un caractère que je ne sais pas enregistrer."));

    NomFichierAnnexe noms;
    QStringList ecrits;
    const auto defaire = [&ecrits] {
        for (const QString &nom : std::as_const(ecrits))
            QFile::remove(DossierProgramme::fichier(nom));
    };

    if (Base::estReponseLongue(reponse)) {
        const QString nom = noms.nouveau(QStringLiteral(".txt"));
        QString e;
        if (nom.isEmpty() || !Base::ecrireReponseLongue(nom, reponse, &e)) {
            defaire();
            return echec(e);
        }
        ecrits << nom;
        f.fichierReponse = nom;
    }

    QString *photos[3] = { &f.photo1, &f.photo2, &f.photo3 };
    for (int i = 0; i < 3; ++i) {
        if (!d.images[i])
            continue;
        const QString nom = noms.nouveau(QStringLiteral(".img"));
        QString e;
        if (nom.isEmpty() || !d.images[i](nom, &e)) {
            // A copy that failed half-way may have left a file behind.
            if (!nom.isEmpty() && DossierProgramme::existe(nom))
                ecrits << nom;
            defaire();
            return echec(e);
        }
        ecrits << nom;
        *photos[i] = nom;
    }

    // The bytes the entry will cover, to put back should the write fail half-way.
    const QString chemin = Base::chemin(d.base);
    const qint64 debut = qint64(Base::premierEnregistrement(Base::finFiches(d.base)) - 1) * Base::Longueur;
    qint64 tailleAvant = -1;
    QByteArray avant;
    {
        QFile lu(chemin);
        if (lu.open(QIODevice::ReadOnly)) {
            tailleAvant = lu.size();
            if (lu.seek(debut))
                avant = lu.read(qint64(Fiche::NombreChamps) * Base::Longueur);
        }
    }
    QString e;
    if (!Base::ajouterFiche(d.base, f, &e)) {
        QFile remis(chemin);
        if (tailleAvant >= 0 && remis.open(QIODevice::ReadWrite)) {
            if (!avant.isEmpty() && remis.seek(debut))
                remis.write(avant);
            remis.resize(tailleAvant);
        }
        defaire();
        return echec(e);
    }
    if (ecrite)
        *ecrite = f;
    return true;
}
