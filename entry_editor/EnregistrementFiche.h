#pragma once

#include "EcritureFiche.h"
#include "Fiche.h"

#include <QString>

#include <array>

// What the entry sheet shows, checked and written back into the entry's own
// slot through the base's one save: new side files first, then the entry,
// then the side files it no longer names.
class EnregistrementFiche
{
public:
    static QString pasDeSon() { return QStringLiteral("Pas de son"); }

    // The sheet as typed and chosen.
    struct Saisie {
        QString question;
        QString reponse; // line breaks as "\n"
        QString motsCles;
        QString adresse;
        QString nomLien;
        QString son; // caption: the name without ".wav", or "Pas de son"
        QString visage; // caption: the name without ".ima"
        bool fermer = false;
        // PhotoFiche1 to 3: "" = empty slot, the stored name = unchanged,
        // anything else = the source of a new picture.
        std::array<QString, 3> sources;
    };

    // The first check that fails, in the sheet's order, or "" when all pass.
    static QString verifier(const Saisie &s);

    // The fields to store and the side files to write. `stockee` is the entry
    // as the sheet opened it; `ecrivains[i]` writes slot i's new picture and
    // is used only when that slot's source is new.
    static EcritureFiche::Contenu preparer(
        const Saisie &s, const Fiche &stockee, const std::array<EcritureFiche::EcrireAnnexe, 3> &ecrivains);

    // Writes entry k of the base once the checks pass, and only while its
    // slot still holds `emplacement`, the bytes the sheet was opened from.
    // False with the French text to show: a check's message,
    // EcritureFiche::texteIntrouvable() alone when the base changed meanwhile, or
    // why the save failed (the entry and its files then as they were).
    static bool enregistrer(const QString &base, int k, const Saisie &s, const Fiche &stockee,
        const QByteArray &emplacement, const std::array<EcritureFiche::EcrireAnnexe, 3> &ecrivains,
        QString *erreur = nullptr);

    // Captions of the stored sound and face: the name less its extension.
    static QString legendeSon(const QString &son);
    static QString legendeVisage(const QString &visage);
};
