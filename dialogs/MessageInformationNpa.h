#pragma once

#include "BoiteOk.h"

// The information box with the "Ne plus afficher" tick; Ok writes the tick
// ("0" or "1") into record 1, its other exits write nothing.
class MessageInformationNpa : public BoiteOk
{
    Q_OBJECT
public:
    // Reads its text from record 1 of "Message.tmp".
    explicit MessageInformationNpa(QWidget *parent = nullptr)
        : BoiteOk(Genre::InformationNpa, nullptr, parent)
    {
    }
    // The text held in memory, when the exchange file cannot serve.
    MessageInformationNpa(const QString &texte, QWidget *parent)
        : BoiteOk(Genre::InformationNpa, &texte, parent)
    {
    }
};
