#pragma once

#include "BoiteOk.h"

// Tells of a failure; also the box of the error reports.
class MessageCritique : public BoiteOk
{
    Q_OBJECT
public:
    // Reads its text from record 1 of "Message.tmp".
    explicit MessageCritique(QWidget *parent = nullptr)
        : BoiteOk(Genre::Critique, nullptr, parent)
    {
    }
    // The text held in memory, when the exchange file cannot serve.
    MessageCritique(const QString &texte, QWidget *parent)
        : BoiteOk(Genre::Critique, &texte, parent)
    {
    }
};
