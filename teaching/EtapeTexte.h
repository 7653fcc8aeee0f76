#pragma once

#include "BoiteTexte.h"

#include <QWidget>

class BoutonImage;
class QLabel;
struct EtatZoubiko;

// The wizard's text step (Picture8): the answer box Text3, the keyword box
// Text4 and the keyword help bubble.
class EtapeTexte : public QWidget
{
    Q_OBJECT
public:
    static QString invite() { return QStringLiteral("Ecris ici !"); }
    static constexpr int MaxReponse = 64000;
    static constexpr int MaxMotsCles = 490;
    static QString texteAide();

    EtapeTexte(EtatZoubiko &etat, QWidget *parent);

    BoiteTexte *boiteReponse() const { return m_reponse; }
    BoiteTexte *boiteMotsCles() const { return m_motsCles; }
    QString reponse() const; // as typed
    QString motsCles() const;
    // A box still showing its hint, or only blanks, is empty.
    bool reponseDonnee() const;
    bool motsClesDonnes() const;

    // Both boxes back to their hint on the grey background.
    void remettreInvites();
    void masquerAide();
    bool aideAffichee() const;

    void Text3_Click();
    void Text4_Click();

signals:
    // A click or a change in one of the boxes: the step's warning goes.
    void saisie();

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    EtatZoubiko &m_etat;
    BoiteTexte *m_reponse = nullptr; // Text3
    BoiteTexte *m_motsCles = nullptr; // Text4
    QLabel *m_libelleMotsCles; // Label7
    BoutonImage *m_aide; // Image31
    QWidget *m_bulle; // Picture9
    QLabel *m_texteBulle; // Label8
};
