#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The caller's side of the message boxes. Each call writes the request into
// the box's exchange file, shows the box modally and reads the answer back, so
// callers never deal with records. Only the positive answer counts: anything
// else, an untouched request included, is a no.
class Dialogues
{
public:
    // Box names given to the answerer and to afficher() are the class names:
    // "MessageInformation", "MessageCritique", "MessageQuestion",
    // "MessageQuestionNpa", "MessageInformationNpa", "MessageValidation",
    // "MessageMultiQuestion".

    static void information(const QString &texte);
    static void critique(const QString &texte);
    // "Oui", "Non", "Annuler" (or whatever record 1 holds when no box answered).
    static QString question(const QString &texte);
    static bool questionOui(const QString &texte);
    // The don't-ask-again protocol of one question (key "NpaQuitter", "NpaBase"):
    // true at once when the question is switched off; the tick is stored whatever
    // the answer; true only on "Oui".
    static bool questionNpa(const QString &cle, const QString &texte);
    // The information box with the tick; true when it came back ticked by Ok.
    static bool informationNpa(const QString &texte);
    // codeEtInvite: the three-character input code followed by the prompt
    // ("030Quel est le nom..."). True on "Valider", with the answer in saisi.
    // A password prompt shows bullets and its answer record is blanked at once.
    static bool validation(
        const QString &codeEtInvite, QString &saisi, const QString &texteInitial = QString(), bool majuscule = true);
    // 1 to 5, 0 when nothing was picked.
    static int choix(const QStringList &choix, const QString &intitule = QString());
    // The system's text of an error followed by "." in the warning box (the
    // information box for the sites that report through it).
    static void rapportErreur(const QString &texteSysteme, bool parInformation = false);
    static void rapportErreurNumero(int numero, bool parInformation = false);

    // Shows the named box modally on a request the caller wrote itself.
    static void afficher(const QString &nomBoite);

    // Test double: when set, no box is shown; the answerer gets the box's name
    // and answers through the exchange files (see the tests' DialoguesFactices). nullptr
    // restores the real boxes.
    static void remplacer(std::function<void(const QString &nomBoite)> repondeur);
    static bool remplace();

    // Whether a validation request asks for a password (its letters are hidden).
    static bool estDemandeMotDePasse(const QString &codeEtInvite);

    // The window the boxes are shown over (default: the active window).
    static void definirParent(QWidget *parent);
};
