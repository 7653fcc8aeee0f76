#pragma once

#include <QDialog>

class QListWidget;

// Minimal printer choice until the full one exists: the installed printers,
// the current one in bold; "Imprimer" makes the picked one ImprimanteCourante
// and answers "Ok", "1"; Escape or "Fermer" answers "", "".
class ChoixImprimanteProvisoire : public QDialog
{
    Q_OBJECT
public:
    explicit ChoixImprimanteProvisoire(QWidget *parent = nullptr);

    void imprimer();
    void reject() override;

private:
    QListWidget *m_liste;
};
