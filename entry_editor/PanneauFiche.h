#pragma once

#include "ChoixSonVisage.h"
#include "EnregistrementFiche.h"
#include "Fiche.h"

#include <QString>
#include <QWidget>

#include <array>

class BoiteTexte;
class BoutonImage;
class EmplacementImage;
class LigneTexte;
class QLabel;
class ServicesFenetre;

// The entry sheet (Picture28): every field of one entry in its boxes,
// captions, picture slots and close-after switch, with "Annuler", "Effacer"
// and "Valider" at its foot.
class PanneauFiche : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxQuestion = 100;
    static constexpr int MaxReponse = 64000;
    static constexpr int MaxMotsCles = 490;
    static constexpr int MaxAdresse = 490;
    static constexpr int MaxNomLien = 50;
    static QString questionEffacer()
    {
        return QStringLiteral("Es-tu sûr de vouloir effacer définitivement cette question ?");
    }

    PanneauFiche(ServicesFenetre &services, QWidget *liste);

    // Fills the sheet with entry `fiche` of the base as it is stored and shows
    // it; `ligne` is the text of the row clicked, `emplacement` the bytes of
    // its slot that `stockee` was read from.
    void ouvrir(
        const QString &base, int fiche, const QString &ligne, const Fiche &stockee, const QByteArray &emplacement);

    int numeroFiche() const { return m_numero; }
    QString base() const { return m_base; }
    // PhotoFiche1 to 3.
    QString photo(int i) const { return m_photos.at(i); }
    EmplacementImage *emplacement(int i) const { return m_emplacements.at(i); } // 0 to 2
    bool fermetureActive() const { return m_fermer; }
    ChoixSonVisage *choix() const { return m_choix; }
    EnregistrementFiche::Saisie saisie() const;

    void Text10_Click();
    void Text11_Click();
    void Text12_Click();
    void Image61_Click(); // sound list
    void Image84_Click(); // face list
    void Image83_Click(); // close-after switch
    void Label40_Click(); // "Annuler"
    void Label42_Click(); // "Valider"
    void Label38_Click(); // "Effacer"

signals:
    // Back to the list (the list's close routine).
    void fermetureDemandee();
    // The entry was written, or deleted: the list is filled again.
    void ficheEnregistree();
    void ficheEffacee();
    // Nothing was written: the base no longer holds the entry as opened.
    void ficheIntrouvable();

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void choisi(ChoixSonVisage::Objet objet, const QString &legende);
    void afficherInterrupteur();
    void souligner(QLabel *mot);

    ServicesFenetre &m_services;
    QString m_base;
    int m_numero = 0; // DebutFiche as an entry number
    Fiche m_stockee; // the entry as opened
    QByteArray m_emplacement; // its slot as opened: a save or a deletion needs it unchanged
    std::array<QString, 3> m_photos;
    std::array<EmplacementImage *, 3> m_emplacements {};
    bool m_fermer = false;

    QLabel *m_titre; // Label33
    QLabel *m_son; // Label41
    QLabel *m_visage; // Label50
    BoutonImage *m_boutonSon; // Image61
    BoutonImage *m_boutonVisage; // Image84
    BoiteTexte *m_question; // Text11
    BoiteTexte *m_reponse; // Text10
    BoiteTexte *m_motsCles; // Text12
    LigneTexte *m_adresse; // Text13
    LigneTexte *m_nomLien; // Text14
    BoutonImage *m_interrupteur; // Image83
    QLabel *m_annuler; // Label40
    QLabel *m_effacer; // Label38
    QLabel *m_valider; // Label42
    ChoixSonVisage *m_choix; // Picture35
};
