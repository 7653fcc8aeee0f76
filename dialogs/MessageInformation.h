#pragma once

#include "BoiteOk.h"

// Tells the user that something was done or must be known.
class MessageInformation : public BoiteOk
{
    Q_OBJECT
public:
    // Reads its text from record 1 of "Message.tmp".
    explicit MessageInformation(QWidget *parent = nullptr)
        : BoiteOk(Genre::Information, nullptr, parent)
    {
    }
    // The text held in memory, when the exchange file cannot serve.
    MessageInformation(const QString &texte, QWidget *parent)
        : BoiteOk(Genre::Information, &texte, parent)
    {
    }
};
