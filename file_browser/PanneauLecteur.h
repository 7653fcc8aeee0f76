#pragma once

#include "LecteurChoisi.h"

#include <QWidget>

class QLabel;
class QTimer;
class ServicesNavigateur;

// The browser's drive box (Picture30): the drive's icon and label, which
// opens the drive chooser, the button back to C: (Image20, placed in the
// window beside the box), and the watchdog that checks every second that the
// current folder is still there, on the very mount its drive was chosen as.
// It holds the current drive: its mount, its code and its icon.
class PanneauLecteur : public QWidget
{
    Q_OBJECT
public:
    // The box and the button are placed in `fenetre`, the browser's window.
    PanneauLecteur(ServicesNavigateur &services, QWidget *fenetre);

    // The load, once the start folder is current: the label of C:, then the
    // drive of that folder; the watchdog starts.
    void charger(int drapeauBullesAide, const QString &dossier);

    // The mount the current drive was chosen as.
    const LecteurChoisi &lecteurChoisi() const { return m_lecteur; }
    // CodeLecteur of the drive icon ("1" hard disk, "3" optical...).
    QString codeLecteur() const { return m_codeLecteur; }
    // A read-only optical drive: no menus, no long press.
    bool optique() const { return m_codeLecteur == QLatin1String("3"); }

    void ChoixLecteurAvant_Click(); // the drive label: the drive chooser
    void Label19_Click(); // back to the root of C:
    // The current folder is unreachable: reported when `signaler`, then back
    // to the root of C:, with the label of C:.
    void retourC(bool signaler);
    void Timer1_Timer(); // the watchdog of the current folder
    // The browser answered: the watchdog stops for good.
    void arreterSurveillance();

    // The pointer over the box or the button: the label's tool tip, the
    // button's hover picture. False for another control.
    bool survol(QWidget *sous);
    void imagesNormales();

signals:
    // The drive icon changed; the path bar shows it at a root.
    void iconeChangee(const QPixmap &icone);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void identifier(const QString &dossier);
    void definirIcone(const QString &code);
    void critique(const QString &texte);

    ServicesNavigateur &m_services;
    LecteurChoisi m_lecteur;
    QString m_codeLecteur = QStringLiteral("1");
    QString m_libelleDisqueC;
    int m_drapeauBullesAide = 0;
    QString m_dossierSignale; // the unreachable folder already reported
    bool m_surveillanceArretee = false;
    QTimer *m_timer1 = nullptr;

    QLabel *m_icone = nullptr; // Image21
    QLabel *m_libelle = nullptr; // ChoixLecteurAvant
    QLabel *m_retourC = nullptr; // Image20
};
