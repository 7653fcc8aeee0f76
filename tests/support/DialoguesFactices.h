#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A scripted stand-in for the message boxes, for the tests of the windows
// that use them. While it lives no box is shown: each request is read from
// the exchange file as a box would read it, recorded, and answered from the
// queue through the exchange file. Information and warning boxes take no
// answer from the queue. A box with no queued answer (or a queued answer of
// another kind) is left unanswered, which callers take as no.
class DialoguesFactices
{
public:
    struct Requete {
        QString boite; // "MessageQuestion", ...
        QString texte; // record 1 as read (validation: code + prompt)
        QString texteInitial; // validation only
        QString majuscule; // validation only
        QStringList choix; // choice box: the five records
    };

    DialoguesFactices(); // installs itself
    ~DialoguesFactices(); // restores the real boxes

    // Next yes/no question (with or without tick): "Oui", "Non" or "Annuler".
    void repondreQuestion(const QString &reponse = QStringLiteral("Oui"), bool coche = false);
    // Next input box: "Valider" with the text as typed (the box's trimming and
    // capitalisation are applied, as the real box does).
    void repondreValidation(const QString &tape);
    void annulerValidation();
    // Next choice box: 1 to 5; 0 answers "Annuler".
    void repondreChoix(int numero);
    // Next information box with tick: Ok with the tick on or off.
    void repondreInformationNpa(bool coche);
    // Runs once, in the next box that takes an answer, before it answers:
    // what changes while the user reads (a drive pulled out).
    void pendantLaProchaine(std::function<void()> action);

    QList<Requete> requetes() const { return m_requetes; }
    // The texts shown, in order (choice box: its choices joined by " | ").
    QStringList textes() const;
    QStringList boites() const;
    int enAttente() const { return int(m_file.size()); }
    // Boxes whose answer did not match the next queued one.
    QStringList erreurs() const { return m_erreurs; }
    void vider();

private:
    struct Reponse {
        QString boite; // which kind of box it answers
        QString mot; // "Oui", "Valider", ...
        QString texte; // validation text
        bool coche = false;
        int numero = 0;
    };
    void repondre(const QString &nomBoite);

    QList<Reponse> m_file;
    std::function<void()> m_pendant;
    QList<Requete> m_requetes;
    QStringList m_erreurs;
};
