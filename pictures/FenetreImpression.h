#pragma once

#include <QDialog>

// The frameless print windows: centred on the screen the first time they
// show, and every way out (Escape, the window's close, reject) goes through
// the window's own cancel, so the caller always gets its answer.
class FenetreImpression : public QDialog
{
    Q_OBJECT
public:
    explicit FenetreImpression(QWidget *parent);

protected:
    // The window's cancel button.
    virtual void annuler() = 0;

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    bool m_centre = false;
};
