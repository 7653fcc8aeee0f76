#pragma once

#include "BoiteMessage.h"
#include "LecteurChoisi.h"
#include "LigneLecteur.h"

#include <QList>
#include <QTimer>

class QLabel;

// The drive chooser: one row per drive (at most 14), its caption in the
// compact view, its sizes, file system and type word in the detailed one. A
// click on a row answers that drive in "PasseLecteur.tmp" (LibelleLecteur,
// CodeLecteur) and closes; the close picture and Escape answer "" and "".
// Every opening reads the drives afresh.
class Unites : public BoiteMessage
{
    Q_OBJECT
public:
    static constexpr int LargeurCompacte = 4080; // twips
    static constexpr int LargeurDetaillee = 11220;
    static constexpr int LignesMax = 14;

    explicit Unites(QWidget *parent = nullptr);
    ~Unites() override;

    int nombreLignes() const { return int(m_lignes.size()); }
    LigneLecteur ligne(int k) const { return m_lignes.value(k - 1); } // k from 1
    bool vueDetaillee() const;

    void Denomination_Click(int k); // a row: its answer, or the refusal of a grey row
    // The mount behind the row answered, as the chooser found it when it
    // opened (not valid after a cancel): the caller acts on that very mount.
    LecteurChoisi lecteurChoisi() const { return m_choisi; }
    void Label57_Click(); // the cancel
    void Image4_Click(); // compact or detailed view
    // Rows whose drive went away (a stick pulled) turn grey.
    void verifierLecteurs();

protected:
    void sortieAnnulation() override;
    bool touche(QKeyEvent *e) override;
    void survol(QWidget *sous) override;
    void clic(QWidget *w) override;
    void imagesNormales() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    struct Rangee {
        QLabel *denomination = nullptr;
        QLabel *total = nullptr;
        QLabel *disponible = nullptr;
        QLabel *systeme = nullptr;
        QLabel *serie = nullptr;
    };
    void remplir();
    void appliquer(int k);
    void vue(bool detaillee);
    void dessinerFond();

    QWidget *m_panneau = nullptr; // Picture29
    QLabel *m_vue = nullptr; // Image4
    QLabel *m_entete = nullptr; // Label60
    QList<Rangee> m_rangees;
    QList<LigneLecteur> m_lignes;
    QList<LecteurChoisi> m_lecteurs; // the mount of each row, to notice a drive gone or replaced
    LecteurChoisi m_choisi;
    QTimer m_verification;
};
