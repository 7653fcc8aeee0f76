#include "SaisieLimitee.h"

#include "Win1252.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace
{
QString filtrer(const QString &texte)
{
    QString out;
    out.reserve(texte.size());
    for (QChar c : texte)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t') || Win1252::toByte(c) >= 0)
            out += c;
    return out;
}

int longueur(const QString &texte, SaisieLimitee::Sauts sauts)
{
    const int n = int(texte.size());
    return sauts == SaisieLimitee::Sauts::Doubles ? n + int(texte.count(QLatin1Char('\n'))) : n;
}

// The longest beginning of the text that fits.
QString debut(const QString &texte, int maximum, SaisieLimitee::Sauts sauts)
{
    if (sauts == SaisieLimitee::Sauts::Simples)
        return texte.left(maximum);
    int compte = 0;
    qsizetype i = 0;
    for (; i < texte.size(); ++i) {
        compte += texte.at(i) == QLatin1Char('\n') ? 2 : 1;
        if (compte > maximum)
            break;
    }
    return texte.left(i);
}
} // namespace

void SaisieLimitee::appliquer(QPlainTextEdit *boite, int maximum, Sauts sauts)
{
    QObject::connect(boite, &QPlainTextEdit::textChanged, boite, [boite, maximum, sauts] {
        const QString texte = boite->toPlainText();
        if (longueur(texte, sauts) <= maximum && Win1252::canEncode(texte))
            return;
        const int position = boite->textCursor().position();
        const QString propre = debut(filtrer(texte), maximum, sauts);
        const QSignalBlocker bloque(boite->document());
        boite->setPlainText(propre);
        QTextCursor c = boite->textCursor();
        const int retires = int(texte.size() - propre.size());
        c.setPosition(std::clamp(position - retires, 0, int(propre.size())));
        boite->setTextCursor(c);
    });
}

void SaisieLimitee::appliquer(QLineEdit *boite, int maximum)
{
    boite->setMaxLength(maximum);
    QObject::connect(boite, &QLineEdit::textChanged, boite, [boite] {
        const QString texte = boite->text();
        if (Win1252::canEncode(texte))
            return;
        const int position = boite->cursorPosition();
        const QString propre = filtrer(texte);
        boite->setText(propre);
        boite->setCursorPosition(std::max(0, position - int(texte.size() - propre.size())));
    });
}
