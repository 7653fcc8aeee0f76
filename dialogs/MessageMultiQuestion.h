#pragma once

#include "BoiteMessage.h"

#include <QStringList>

// The choice box: up to five rows from "MessageMultiQuestions.tmp"; a click on
// a row or its digit key answers " 1" to " 5", Escape, the close picture or
// the window system closing it answer "Annuler".
class MessageMultiQuestion : public BoiteMessage
{
    Q_OBJECT
public:
    explicit MessageMultiQuestion(QWidget *parent = nullptr);
    // The choices held in memory, when the exchange file cannot serve.
    MessageMultiQuestion(const QStringList &choix, QWidget *parent);

    // The window height in twips for the rows shown (last shown row decides).
    static int hauteurTwips(const QStringList &choix);
    // " k" or "Annuler" once an exit ran.
    QString reponse() const { return m_reponse; }
    int rangSurvole() const { return m_survole; } // 0 when none
    int rangEclaire() const { return m_eclaire; }

protected:
    void sortieAnnulation() override;
    bool touche(QKeyEvent *e) override;
    void survol(QWidget *sous) override;
    void clic(QWidget *w) override;

private:
    void construire(const QStringList &choix, int erreur);
    void choisir(int k, bool parClic);
    void eclairer(int k);

    QLabel *m_rangs[5] = {};
    int m_survole = 0;
    int m_eclaire = 1;
    QString m_reponse;
};
