/*
 * Asks for a password only when the base's header holds one, then has Base check the answer. Both
 * kinds of refusal drop the keyboard focus, but only a wrong password brings up a message.
 */
#include "VerifierMotDePasse.h"

#include "Base.h"
#include "Dialogues.h"
#include "Texte.h"

#include <QApplication>
#include <QWidget>

namespace
{
// The focus leaves the boxes, as the hidden focus box of the main window takes it.
void rendreFocus()
{
    if (QWidget *w = QApplication::focusWidget())
        w->clearFocus();
}
} // namespace

ResultatMotDePasse VerifierMotDePasse::verifier(const QString &base, const QString &invite)
{
    if (Base::lireEnTete(base).motDePasse.isEmpty())
        return ResultatMotDePasse::PasDeMotDePasse;

    QString saisi;
    const bool valide = Dialogues::validation(QStringLiteral("040") + invite, saisi, QString(), false);
    // Blanks are stripped only for this test; the check below gets the text as typed.
    if (!valide || Texte::sansBlancs(saisi).isEmpty()) {
        saisi.fill(QLatin1Char(' '));
        rendreFocus();
        return ResultatMotDePasse::Refuse;
    }
    ResultatMotDePasse r = Base::verifierEtMettreANiveau(base, saisi);
    saisi.fill(QLatin1Char(' '));
    // So PasDeMotDePasse reaches the caller only when no question was asked.
    if (r == ResultatMotDePasse::PasDeMotDePasse) // removed meanwhile
        r = ResultatMotDePasse::Accepte;
    if (r == ResultatMotDePasse::Refuse) {
        rendreFocus();
        Dialogues::information(texteInvalide());
    }
    return r;
}
