/*
 * Answers message boxes from a queue. The constructor hooks repondre into Dialogues, and it
 * receives the name of the box to show. It reads the request, records it, takes the head of the
 * queue if the kind matches and writes the answer back. Answers must therefore be queued before
 * the window under test opens its box, and in the order the boxes come.
 */
#include "DialoguesFactices.h"

#include "Dialogues.h"
#include "EchangeChoix.h"
#include "EchangeMessage.h"
#include "RequeteValidation.h"
#include "Texte.h"

#include <utility>

namespace
{
const QString kQuestion = QStringLiteral("question");
const QString kValidation = QStringLiteral("MessageValidation");
const QString kChoix = QStringLiteral("MessageMultiQuestion");
const QString kInformationNpa = QStringLiteral("MessageInformationNpa");
} // namespace

DialoguesFactices::DialoguesFactices()
{
    // The hook holds this object's address, so the object must stay where it is for as long as
    // boxes can open; the destructor removes the hook.
    Dialogues::remplacer([this](const QString &nom) { repondre(nom); });
}

DialoguesFactices::~DialoguesFactices()
{
    Dialogues::remplacer(nullptr);
}

void DialoguesFactices::repondreQuestion(const QString &reponse, bool coche)
{
    m_file.append({ kQuestion, reponse, QString(), coche, 0 });
}

void DialoguesFactices::repondreValidation(const QString &tape)
{
    m_file.append({ kValidation, QStringLiteral("Valider"), tape, false, 0 });
}

void DialoguesFactices::annulerValidation()
{
    m_file.append({ kValidation, QStringLiteral("Annuler"), QString(), false, 0 });
}

void DialoguesFactices::repondreChoix(int numero)
{
    m_file.append({ kChoix, QString(), QString(), false, numero });
}

void DialoguesFactices::repondreInformationNpa(bool coche)
{
    m_file.append({ kInformationNpa, QStringLiteral("Ok"), QString(), coche, 0 });
}

void DialoguesFactices::pendantLaProchaine(std::function<void()> action)
{
    m_pendant = std::move(action);
}

QStringList DialoguesFactices::textes() const
{
    QStringList out;
    for (const Requete &r : m_requetes) {
        if (r.boite == kChoix) {
            QStringList c;
            // Blank rows are left out, so places in the joined text are not row numbers: "A", "",
            // "C" gives "A | C", yet C is answered with 3.
            for (const QString &t : r.choix)
                if (!Texte::sansBlancs(t).isEmpty())
                    c << Texte::sansBlancs(t);
            out << c.join(QStringLiteral(" | "));
        } else if (r.boite == kValidation) {
            out << r.texte.mid(3);
        } else {
            out << r.texte;
        }
    }
    return out;
}

QStringList DialoguesFactices::boites() const
{
    QStringList out;
    for (const Requete &r : m_requetes)
        out << r.boite;
    return out;
}

void DialoguesFactices::vider()
{
    m_file.clear();
    m_requetes.clear();
    m_erreurs.clear();
}

void DialoguesFactices::repondre(const QString &nom)
{
    // Read the request exactly as the box would.
    Requete q;
    q.boite = nom;
    if (nom == kValidation) {
        const EchangeMessage::Requete r = EchangeMessage::lireRequete();
        q.texte = r.texte;
        q.texteInitial = r.texteInitial;
        q.majuscule = r.majuscule;
    } else if (nom == kChoix) {
        q.choix = EchangeChoix::lireChoix();
    } else {
        q.texte = EchangeMessage::lireTexte();
    }
    m_requetes.append(q);

    if (nom == QLatin1String("MessageInformation") || nom == QLatin1String("MessageCritique"))
        return;
    // The member is emptied before the call, so the action runs once even if it opens another box
    // itself, and it may set a new action.
    if (m_pendant)
        std::exchange(m_pendant, nullptr)();

    // Both question boxes share one kind. MessageMultiQuestion does not start with this prefix and
    // keeps its own name.
    const QString genre = nom.startsWith(QLatin1String("MessageQuestion")) ? kQuestion : nom;
    // On a mismatch the head stays queued for a later box of its kind, so one unexpected box does
    // not use up the answer meant for another.
    if (m_file.isEmpty() || m_file.first().boite != genre) {
        m_erreurs << nom;
        return; // left unanswered: the caller reads its own request, a no
    }
    const Reponse rep = m_file.takeFirst();
    const QString coche = rep.coche ? QStringLiteral("1") : QStringLiteral("0");
    if (nom == QLatin1String("MessageQuestion")) {
        EchangeMessage::ecrireTexte(rep.mot);
    } else if (nom == QLatin1String("MessageQuestionNpa")) {
        EchangeMessage::ecrireReponse({ rep.mot, coche });
    } else if (nom == kInformationNpa) {
        EchangeMessage::ecrireTexte(coche);
    } else if (nom == kValidation) {
        const RequeteValidation v(q.texte, q.texteInitial, q.majuscule);
        if (rep.mot == QLatin1String("Valider"))
            EchangeMessage::ecrireReponse({ rep.mot, v.reponse(rep.texte) });
        else
            EchangeMessage::ecrireReponse({ QStringLiteral("Annuler"), QString() });
    } else if (nom == kChoix) {
        // Rows count from 1 and records from 0, so 3 looks at the record at index 2. When the row
        // is blank or out of range nothing is written, though the answer has already left the
        // queue.
        const bool offert
            = rep.numero >= 1 && rep.numero <= 5 && !Texte::sansBlancs(q.choix.value(rep.numero - 1)).isEmpty();
        if (offert)
            EchangeChoix::ecrireReponse(QStringLiteral(" %1").arg(rep.numero));
        else if (rep.numero == 0)
            EchangeChoix::ecrireReponse(QStringLiteral("Annuler"));
        else
            m_erreurs << nom; // the real box ignores a key of a row not shown
    }
}
