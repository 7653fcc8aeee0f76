#pragma once

#include <QMessageBox>

// The system message box: a text, a title and a style (StyleBoite), with
// French buttons. Escape and closing the box answer "Non" (or "OK").
class BoiteSysteme : public QMessageBox
{
    Q_OBJECT
public:
    BoiteSysteme(QWidget *parent, const QString &texte, int style, const QString &titre);

    // The answer after the box closed: ReponseOui, ReponseNon or ReponseOk.
    int reponse() const;

    static int afficher(QWidget *parent, const QString &texte, int style, const QString &titre);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QAbstractButton *m_oui = nullptr;
    QAbstractButton *m_non = nullptr;
    QAbstractButton *m_ok = nullptr;
};
