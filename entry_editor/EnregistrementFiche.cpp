/*
 * Turns what was typed on the entry sheet into a record and has it saved. enregistrer() goes step
 * by step: verifier() refuses incomplete input, preparer() merges the input with the stored
 * record, the texts are tested against Windows-1252, and only then is EcritureFiche called, so a
 * refusal before that point saves nothing. The two caption functions go the other way, from stored
 * file names to what the sheet shows.
 */
#include "EnregistrementFiche.h"

#include "EcritureFiche.h"
#include "Texte.h"
#include "TexteReponse.h"
#include "Win1252.h"

namespace
{
// Lets a caller that does not want the message pass a null erreur.
void definir(QString *erreur, const QString &texte)
{
    if (erreur)
        *erreur = texte;
}

QString sansExtension(const QString &nom, QLatin1String extension)
{
    const QString t = Texte::sansBlancs(nom);
    // The case of the extension does not matter: "cloche.WAV" gives "cloche". A name with another
    // ending is kept whole.
    return t.endsWith(extension, Qt::CaseInsensitive) ? t.chopped(extension.size()) : t;
}

// A text as a record holds it: trimmed, line breaks as CR LF.
QString champ(const QString &texte)
{
    return TexteReponse::versCrLf(Texte::sansBlancs(texte));
}
} // namespace

QString EnregistrementFiche::verifier(const Saisie &s)
{
    const auto vide = [](const QString &t) { return Texte::sansBlancs(t).isEmpty(); };
    if (vide(s.question))
        return QStringLiteral("Tu dois indiquer une question !");
    if (vide(s.reponse))
        return QStringLiteral("Tu dois indiquer une réponse !");
    if (vide(s.motsCles))
        return QStringLiteral("Tu dois indiquer au moins un mot clé !");
    // The address and the name of the site go together: both filled or both blank, blanks alone
    // counting as empty.
    if (!vide(s.adresse) && vide(s.nomLien))
        return QStringLiteral("Tu dois ajouter le nom du site !");
    if (vide(s.adresse) && !vide(s.nomLien))
        return QStringLiteral("Tu dois ajouter une adresse internet !");
    return {};
}

EcritureFiche::Contenu EnregistrementFiche::preparer(
    const Saisie &s, const Fiche &stockee, const std::array<EcritureFiche::EcrireAnnexe, 3> &ecrivains)
{
    EcritureFiche::Contenu e;
    Fiche &f = e.fiche;
    const QString visage = Texte::sansBlancs(s.visage);
    // A face caption left empty (a face name the sheet could not show) keeps the stored face.
    f.visage = visage.isEmpty() ? stockee.visage : visage + QStringLiteral(".ima");
    const QString son = Texte::sansBlancs(s.son);
    // Unlike the face, an empty caption does not keep the stored value: it removes the sound, as
    // the "no sound" caption does.
    f.son = son == pasDeSon() || son.isEmpty() ? QString() : son + QStringLiteral(".wav");
    f.question = champ(s.question);
    // The save decides between the record and the ".txt" side file, whose name it keeps.
    f.reponse = Texte::sansBlancs(s.reponse);
    f.fichierReponse = stockee.fichierReponse;
    f.motsCles = champ(s.motsCles);
    f.adresseInternet = champ(s.adresse);
    f.nomLien = champ(s.nomLien);
    f.fermerApresReponse = s.fermer ? QStringLiteral("1") : QStringLiteral("0");

    // The index i ties together the source, the writer and the record field of one photo, so the
    // three arrays must keep the order of ChampsPhotos. A writer is handed over only for a photo
    // that changed.
    for (int i = 0; i < 3; ++i) {
        const Fiche::Champ c = Fiche::ChampsPhotos[i];
        const QString &source = s.sources[i];
        const QString &stocke = stockee.champ(c);
        if (source.isEmpty()) {
            f.champ(c).clear(); // the save deletes the side file no one names any more
        } else if (source == stocke) {
            f.champ(c) = stocke; // unchanged: never copied onto itself
        } else {
            f.champ(c) = stocke; // the save writes the new picture under a fresh name, then drops this one
            e.photos[i] = ecrivains[i];
        }
    }
    return e;
}

bool EnregistrementFiche::enregistrer(const QString &base, int k, const Saisie &s, const Fiche &stockee,
    const QByteArray &emplacement, const std::array<EcritureFiche::EcrireAnnexe, 3> &ecrivains, QString *erreur)
{
    if (const QString message = verifier(s); !message.isEmpty()) {
        definir(erreur, message);
        return false;
    }
    EcritureFiche::Contenu e = preparer(s, stockee, ecrivains);
    e.emplacement = emplacement;
    const Fiche &f = e.fiche;
    // The answer's side file and the photo names are not tested: they are either empty or taken
    // from the stored record.
    for (const QString &t : { f.visage, f.son, f.question, f.reponse, f.motsCles, f.adresseInternet, f.nomLien })
        if (!Win1252::canEncode(t)) {
            definir(erreur,
                QStringLiteral("La fiche n'a pas pu être enregistrée : elle contient un caractère que je ne sais pas "
                               "enregistrer."));
            return false;
        }
    // This text reaches erreur after a success too, so callers must go by the returned value and
    // not by an empty message.
    QString detail;
    const bool ok = EcritureFiche::enregistrer(base, k, e, nullptr, &detail);
    // The "not found" text is passed on alone; other details follow a general sentence.
    if (!ok && detail == EcritureFiche::texteIntrouvable())
        definir(erreur, detail);
    else if (!ok)
        definir(erreur, QStringLiteral("La fiche n'a pas pu être enregistrée. ") + detail);
    else
        definir(erreur, detail);
    return ok;
}

// The reverse of what preparer() does: "cloche.wav" is shown as "cloche", and an empty field as
// the "no sound" caption.
QString EnregistrementFiche::legendeSon(const QString &son)
{
    const QString t = sansExtension(son, QLatin1String(".wav"));
    return t.isEmpty() ? pasDeSon() : t;
}

// An empty name stays empty, which preparer() takes as "keep the stored face".
QString EnregistrementFiche::legendeVisage(const QString &visage)
{
    return sansExtension(visage, QLatin1String(".ima"));
}
