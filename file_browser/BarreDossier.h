#pragma once

#include <QWidget>

class QLabel;

// The browser's path bar over the folder grid (Picture1): the up picture
// Image2, or at a root the drive icon (Picture8, Image4) in its place, the
// current folder's name RepEnCours, and the folder menu button Image18. It
// shows the current folder and its tool tips, and tells the browser what
// the pointer does on it.
class BarreDossier : public QWidget
{
    Q_OBJECT
public:
    // Placed in `fenetre`, the browser's window.
    explicit BarreDossier(QWidget *fenetre);

    // The folder shown (Windows form): its name, or at a root its path in
    // upper case, with the drive icon in place of the up picture.
    void afficher(const QString &dossier);
    QString texte() const; // the caption of RepEnCours
    // The drive icon shown at a root.
    void definirIcone(const QPixmap &icone);
    // The tool tips of the label and the menu button at this folder; none on
    // a read-only optical drive's menu button.
    void infobulles(const QString &dossier, bool optique, int drapeauBullesAide);

signals:
    void hautClique(); // Image2
    void menuClique(); // Image18
    // A press on RepEnCours (any button; a double click counts as a press), its release.
    void sourisEnfoncee();
    void sourisRelachee(Qt::MouseButton bouton);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QLabel *m_haut = nullptr; // Image2
    QWidget *m_boiteIcone = nullptr; // Picture8
    QLabel *m_icone = nullptr; // Image4
    QLabel *m_repEnCours = nullptr;
    QLabel *m_menu = nullptr; // Image18
};
