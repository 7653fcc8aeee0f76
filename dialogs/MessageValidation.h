#pragma once

#include "BoiteMessage.h"
#include "EchangeMessage.h"
#include "RequeteValidation.h"

class BoiteTexte;
class LigneTexte;

// The input box. Request in "Message.tmp": record 1 the three-character code
// ("030" at most 30 characters, "max" the multi-line box) and the prompt,
// record 2 the pre-filled text, record 3 "Non" to keep the answer as typed.
// Answer: "Valider" with the text, or "Annuler" with "" (also when the window
// system closes it). A password is never written: its text is only reponse().
class MessageValidation : public BoiteMessage
{
    Q_OBJECT
public:
    explicit MessageValidation(QWidget *parent = nullptr);
    // The request held in memory, when the exchange file cannot serve.
    MessageValidation(const EchangeMessage::Requete &requete, QWidget *parent);

    const RequeteValidation &requete() const { return m_requete; }
    // The answer given by the exit: {"Valider"|"Annuler", text}.
    EchangeMessage::Reponse reponse() const { return m_reponse; }

protected:
    void sortieAnnulation() override;
    bool touche(QKeyEvent *e) override;
    void clic(QWidget *w) override;
    void setVisible(bool visible) override;

private:
    void appliquerPrefill();
    void construire(const EchangeMessage::Requete &r, int erreur);
    void valider(bool parClic);
    void annuler(bool parClic);

    RequeteValidation m_requete;
    EchangeMessage::Reponse m_reponse;
    QTextEdit *m_inviteLongue = nullptr; // Text11
    LigneTexte *m_ligne = nullptr; // Text1
    BoiteTexte *m_multi = nullptr; // Text2
    QLabel *m_valider = nullptr; // Command1
    QLabel *m_annuler = nullptr; // Command2
};
