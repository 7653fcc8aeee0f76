#include "SaisieLimitee.h"

#include "Win1252.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>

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
    if (maximum <= 0)
        return {};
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

// Where two texts differ: the part of `avant` from `debut` that `remplace`
// characters long gave way to the part of `apres` of `insere` characters.
// Among equal characters the change is taken to end at `fin` in `apres`.
struct Difference {
    qsizetype debut = 0;
    qsizetype remplace = 0;
    qsizetype insere = 0;
};

Difference difference(const QString &avant, const QString &apres, qsizetype fin)
{
    const qsizetype commun = std::min(avant.size(), apres.size());
    qsizetype suffixe = 0;
    const qsizetype maxSuffixe = std::clamp<qsizetype>(apres.size() - fin, 0, commun);
    while (suffixe < maxSuffixe && avant.at(avant.size() - 1 - suffixe) == apres.at(apres.size() - 1 - suffixe))
        ++suffixe;
    qsizetype prefixe = 0;
    while (prefixe < commun - suffixe && avant.at(prefixe) == apres.at(prefixe))
        ++prefixe;
    return { prefixe, avant.size() - suffixe - prefixe, apres.size() - suffixe - prefixe };
}

} // namespace

void SaisieLimitee::appliquer(QPlainTextEdit *boite, int maximum, Sauts sauts)
{
    // A change is known by what it made different from the text the box held
    // before it, never by the range the document reports: for an insertion
    // at the start of a line, that range is the whole line.
    auto dernier = std::make_shared<QString>(boite->toPlainText());
    auto enCours = std::make_shared<bool>(false);
    QTextDocument *document = boite->document();
    // Text the program sets with the box's signals blocked is taken as it is.
    QObject::connect(document, &QTextDocument::contentsChanged, boite, [boite, dernier] {
        if (boite->signalsBlocked())
            *dernier = boite->toPlainText();
    });
    // What was typed or pasted is kept as far as it fits, at its place: the
    // rest of the box neither moves nor shrinks.
    QObject::connect(boite, &QPlainTextEdit::textChanged, boite, [boite, maximum, sauts, dernier, enCours] {
        if (*enCours)
            return;
        const QString texte = boite->toPlainText();
        if (longueur(texte, sauts) <= maximum && Win1252::canEncode(texte)) {
            *dernier = texte;
            return;
        }
        const QString avant = *dernier;
        // The cursor ends what was typed or pasted.
        const Difference d = difference(avant, texte, boite->textCursor().position());
        const QString insere = texte.mid(d.debut, d.insere);
        const QString gauche = avant.left(d.debut);
        const QString droite = avant.mid(d.debut + d.remplace);
        const QString garde = debut(filtrer(insere), maximum - longueur(gauche + droite, sauts), sauts);
        if (garde == insere) { // the text was already beyond the limit: nothing new to refuse
            *dernier = texte;
            return;
        }
        const QString voulu = gauche + garde + droite;

        *enCours = true;
        QTextDocument *doc = boite->document();
        // Undone and done again as one edit, so that undo goes back to the text
        // before the refused input instead of bringing it back.
        if (doc->isUndoAvailable())
            doc->undo();
        const qsizetype fin = d.debut + garde.size();
        const Difference e = difference(boite->toPlainText(), voulu, fin);
        QTextCursor c(doc);
        c.setPosition(int(e.debut));
        c.setPosition(int(e.debut + e.remplace), QTextCursor::KeepAnchor);
        c.insertText(voulu.mid(e.debut, e.insere));
        QTextCursor curseur = boite->textCursor();
        curseur.setPosition(int(fin));
        boite->setTextCursor(curseur);
        *dernier = boite->toPlainText();
        *enCours = false;
    });
}

void SaisieLimitee::appliquer(QLineEdit *boite, int maximum)
{
    // The box itself refuses what goes beyond its maximum, at the place typed.
    boite->setMaxLength(maximum);
    auto enCours = std::make_shared<bool>(false);
    QObject::connect(boite, &QLineEdit::textChanged, boite, [boite, enCours] {
        const QString texte = boite->text();
        if (*enCours || Win1252::canEncode(texte))
            return;
        // Only what was just typed or pasted can hold such a character.
        const int position = boite->cursorPosition();
        const QString voulu = filtrer(texte);
        const int curseur = int(filtrer(texte.left(position)).size());
        *enCours = true;
        // Undone and done again, so that undo goes back to the text before.
        if (boite->isUndoAvailable())
            boite->undo();
        const Difference d = difference(boite->text(), voulu, curseur);
        if (d.remplace > 0)
            boite->setSelection(int(d.debut), int(d.remplace));
        else
            boite->setCursorPosition(int(d.debut));
        if (d.insere > 0)
            boite->insert(voulu.mid(d.debut, d.insere));
        else if (d.remplace > 0)
            boite->del();
        boite->setCursorPosition(curseur);
        *enCours = false;
    });
}
