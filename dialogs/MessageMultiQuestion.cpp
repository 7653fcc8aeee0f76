/*
 * Offers up to five choices as rows in a box just tall enough for the last filled one. Both
 * constructors pass their list to construire(), which creates all five labels and shows only the
 * filled ones. Row clicks, the keys 1 to 5, Escape and the cancel exits end in choisir(), which
 * records the answer and closes the box. Row numbers start at 1, with 0 for none, while m_rangs is
 * indexed from 0.
 */
#include "MessageMultiQuestion.h"

#include "Apparence.h"
#include "EchangeChoix.h"
#include "Texte.h"

#include <QKeyEvent>
#include <QLabel>

namespace
{
// Twips: the top of each row, and the box height when that row is the last filled. Row 1 ends at
// 1020 + 780 = 1800, inside the 2040 of a one-row box.
const int kHauts[5] = { 1020, 1875, 2730, 3585, 4440 };
const int kHauteurs[5] = { 2040, 2895, 3750, 4575, 5415 };

bool estChoix(const QString &t)
{
    return !Texte::sansBlancs(t).isEmpty();
}
} // namespace

MessageMultiQuestion::MessageMultiQuestion(QWidget *parent)
    : BoiteMessage(QStringLiteral("MessageMultiQuestion"), QColor(0, 128, 128), parent)
{
    const QStringList choix = EchangeChoix::lireChoix();
    construire(choix, erreurFichier(EchangeChoix::nomFichier()));
}

MessageMultiQuestion::MessageMultiQuestion(const QStringList &choix, QWidget *parent)
    : BoiteMessage(QStringLiteral("MessageMultiQuestion"), QColor(0, 128, 128), parent)
{
    construire(choix, 0);
}

int MessageMultiQuestion::hauteurTwips(const QStringList &choix)
{
    // The last filled row wins: "A", "", "C" gives 3750 and leaves row 2 as a gap. With no filled
    // row the full 5415 stays.
    int h = kHauteurs[4];
    for (int k = 0; k < 5; ++k)
        if (estChoix(choix.value(k)))
            h = kHauteurs[k];
    return h;
}

void MessageMultiQuestion::construire(const QStringList &choix, int erreur)
{
    setWindowTitle(QStringLiteral("Message Multi Question"));
    for (int k = 0; k < 5; ++k) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("Question(%1)").arg(k + 1));
        l->setGeometry(rectTwips(270, kHauts[k], 4140, 780));
        l->setTextFormat(Qt::PlainText); // "&" shown as typed, never markup
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setFont(Apparence::dosis(14.25));
        QPalette pl = l->palette();
        pl.setColor(QPalette::WindowText, QColor(0, 128, 128));
        pl.setColor(QPalette::Window, QColor(225, 225, 225));
        l->setPalette(pl);
        l->hide();
        rendreCliquable(l);
        m_rangs[k] = l;
        // value() gives an empty string past the end, so a short list leaves its remaining rows
        // hidden.
        const QString t = choix.value(k);
        if (estChoix(t)) {
            l->setText(Texte::sansBlancs(t));
            l->show();
        }
    }
    eclairer(1); // row 1 shows highlighted when the box opens
    tailleTwips(hauteurTwips(choix));
    m_survole = 0;
    m_erreurChargement = erreur;
}

void MessageMultiQuestion::eclairer(int k)
{
    m_eclaire = k;
    // The lit row is filled with the grey Window colour that construire() put in its palette.
    for (int i = 0; i < 5; ++i)
        m_rangs[i]->setAutoFillBackground(i + 1 == k);
    update();
}

void MessageMultiQuestion::choisir(int k, bool parClic)
{
    // The first answer stands; a later exit must not overwrite the record.
    if (sortieFaite())
        return;
    // Row 3 gives " 3", with a leading space; 0 gives "Annuler".
    m_reponse = k ? QStringLiteral(" %1").arg(k) : QStringLiteral("Annuler");
    EchangeChoix::ecrireReponse(m_reponse);
    fermerBoite(parClic);
}

void MessageMultiQuestion::sortieAnnulation()
{
    choisir(0, true);
}

bool MessageMultiQuestion::touche(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        choisir(0, false);
        return true;
    }
    const QString t = e->text();
    // The size test comes first: keys such as the arrows have empty text, where t[0] would be out
    // of range.
    if (t.size() == 1 && t[0] >= QLatin1Char('1') && t[0] <= QLatin1Char('5')) {
        const int k = t[0].digitValue();
        // isHidden() reads the state construire() set, so the digit of a blank row is taken but
        // chooses nothing.
        if (!m_rangs[k - 1]->isHidden())
            choisir(k, false);
        return true;
    }
    // Enter and every other key do nothing.
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

void MessageMultiQuestion::survol(QWidget *sous)
{
    for (int k = 0; k < 5; ++k) {
        if (sous == m_rangs[k]) {
            // Moves within the same row cause no repaint.
            if (m_survole != k + 1) {
                m_survole = k + 1;
                eclairer(k + 1);
            }
            return;
        }
    }
    if (sous == this) {
        imagesNormales();
        m_survole = 0; // the last highlighted row stays highlighted
        return;
    }
    BoiteMessage::survol(sous);
}

void MessageMultiQuestion::clic(QWidget *w)
{
    for (int k = 0; k < 5; ++k)
        if (w == m_rangs[k]) {
            choisir(k + 1, true);
            return;
        }
    if (w == m_fermer)
        choisir(0, true);
}
