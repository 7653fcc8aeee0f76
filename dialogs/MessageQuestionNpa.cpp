/*
 * Adds a tick box to the yes/no question and sends its state along with the answer. The exits stay
 * those of the base class, which reach the file through the ecrireReponse() overridden here.
 */
#include "MessageQuestionNpa.h"

#include "CocheNePlusAfficher.h"
#include "EchangeMessage.h"

#include <QLabel>

MessageQuestionNpa::MessageQuestionNpa(QWidget *parent)
    : MessageQuestion(QStringLiteral("MessageQuestionNpa"), nullptr, parent)
{
    // clic() and ecrireReponse() use m_coche directly, so both constructors must create it.
    ajouterCoche();
}

MessageQuestionNpa::MessageQuestionNpa(const QString &texte, QWidget *parent)
    : MessageQuestion(QStringLiteral("MessageQuestionNpa"), &texte, parent)
{
    ajouterCoche();
}

void MessageQuestionNpa::ajouterCoche()
{
    m_coche = new CocheNePlusAfficher(this);
    rendreCliquable(m_coche->image());
    rendreCliquable(m_coche->legende());
}

void MessageQuestionNpa::clic(QWidget *w)
{
    if (w == m_coche->image() || w == m_coche->legende())
        m_coche->basculer();
    else
        MessageQuestion::clic(w);
}

void MessageQuestionNpa::ecrireReponse(const QString &mot)
{
    EchangeMessage::ecrireReponse({ mot, m_coche->texte() });
}
