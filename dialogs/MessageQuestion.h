#pragma once

#include "BoiteMessage.h"

class CocheNePlusAfficher;

// The yes/no box: shows record 1 of "Message.tmp" and answers there with
// "Oui" (its button or Enter), "Non" (its button) or "Annuler" (the close
// picture, Escape, or the window system closing it).
class MessageQuestion : public BoiteMessage
{
    Q_OBJECT
public:
    // Reads its question from record 1 of "Message.tmp".
    explicit MessageQuestion(QWidget *parent = nullptr);
    // The question held in memory, when the exchange file cannot serve.
    MessageQuestion(const QString &texte, QWidget *parent);

    QString texte() const { return m_texte; }
    // The word given by the exit ("" while the box is open).
    QString reponse() const { return m_reponse; }

protected:
    MessageQuestion(const QString &nom, const QString *texte, QWidget *parent);

    void sortieAnnulation() override;
    bool touche(QKeyEvent *e) override;
    void clic(QWidget *w) override;
    // Writes the answer records; the ticked box adds the tick.
    virtual void ecrireReponse(const QString &mot);

    void repondre(const QString &mot, bool parClic);

    QString m_texte;
    QString m_reponse;
    QLabel *m_oui = nullptr; // Command1
    QLabel *m_non = nullptr; // Command2

private:
    void construire(const QString *texte);
};
