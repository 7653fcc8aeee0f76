#pragma once

#include "MessageQuestion.h"

// The yes/no box with the "Ne plus afficher" tick: every exit writes the
// answer into record 1 and the tick ("0" or "1") into record 2.
class MessageQuestionNpa : public MessageQuestion
{
    Q_OBJECT
public:
    explicit MessageQuestionNpa(QWidget *parent = nullptr);
    MessageQuestionNpa(const QString &texte, QWidget *parent);

    CocheNePlusAfficher *coche() const { return m_coche; }

protected:
    void clic(QWidget *w) override;
    void ecrireReponse(const QString &mot) override;

private:
    void ajouterCoche();
    CocheNePlusAfficher *m_coche = nullptr;
};
