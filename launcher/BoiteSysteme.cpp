/*
 * Shows a modal message box built from a text, a title and one integer style, which StyleBoite
 * decodes into icon, button set and default button. The constructor creates either Oui and Non or
 * a lone OK and keeps pointers to them; reponse() compares the clicked button with those pointers,
 * so it is meaningful once exec() has returned. afficher() does the whole run: build, exec, read
 * the answer.
 */
#include "BoiteSysteme.h"

#include "StyleBoite.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

BoiteSysteme::BoiteSysteme(QWidget *parent, const QString &texte, int style, const QString &titre)
    : QMessageBox(parent)
{
    setObjectName(QStringLiteral("BoiteSysteme"));
    setWindowTitle(titre);
    setTextFormat(Qt::PlainText);
    setText(texte);
    // Lines keep their own breaks, as the system box does, up to a sensible width.
    if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        // The longest line plus 4 pixels becomes the minimum width, capped at 560: 300 gives 304,
        // 700 gives 560.
        const QFontMetrics m(label->font());
        int largeur = 0;
        for (const QString &ligne : texte.split(QLatin1Char('\n')))
            largeur = qMax(largeur, m.horizontalAdvance(ligne));
        label->setMinimumWidth(qMin(largeur + 4, 560));
    }
    switch (StyleBoite::icone(style)) {
    case StyleBoite::Icone::Critique:
        setIcon(QMessageBox::Critical);
        break;
    case StyleBoite::Icone::Question:
        setIcon(QMessageBox::Question);
        break;
    case StyleBoite::Icone::Avertissement:
        setIcon(QMessageBox::Warning);
        break;
    case StyleBoite::Icone::Information:
        setIcon(QMessageBox::Information);
        break;
    case StyleBoite::Icone::Aucune:
        setIcon(QMessageBox::NoIcon);
        break;
    }

    QList<QPushButton *> boutons;
    if (StyleBoite::boutons(style) == StyleBoite::Boutons::OuiNon) {
        boutons << addButton(QStringLiteral("Oui"), QMessageBox::YesRole)
                << addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        m_oui = boutons[0];
        m_non = boutons[1];
        m_oui->setObjectName(QStringLiteral("Oui"));
        m_non->setObjectName(QStringLiteral("Non"));
        setEscapeButton(m_non);
    } else {
        boutons << addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        m_ok = boutons[0];
        m_ok->setObjectName(QStringLiteral("OK"));
        setEscapeButton(m_ok);
    }
    // The index comes from the style and must exist in the list: with a lone OK, 0 is the one
    // valid value.
    setDefaultButton(boutons.at(StyleBoite::boutonParDefaut(style)));
}

int BoiteSysteme::reponse() const
{
    // m_ok is set in the one-button box alone. Otherwise whatever is not Oui counts as Non, a null
    // clickedButton() included.
    if (m_ok)
        return StyleBoite::ReponseOk;
    return clickedButton() == m_oui ? StyleBoite::ReponseOui : StyleBoite::ReponseNon;
}

int BoiteSysteme::afficher(QWidget *parent, const QString &texte, int style, const QString &titre)
{
    BoiteSysteme boite(parent, texte, style, titre);
    boite.exec();
    return boite.reponse();
}

void BoiteSysteme::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    // Take the keyboard at once, also where no window manager gives it, so
    // that Enter answers with the default button.
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
        if (QPushButton *d = defaultButton())
            d->setFocus();
    });
}
