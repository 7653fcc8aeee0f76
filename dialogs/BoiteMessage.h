#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSet>

class QLabel;
class QTextEdit;

// The frame shared by the seven boxes: a frameless modal window opened centred,
// cut to 4695 twips wide, with its drag handle (Image3) and close picture
// (Image1) and their hover twins. The box sees every key before its controls.
// Every way out goes through one exit of the box; a box closed by the window
// system takes its cancel exit, so a caller never reads its own request back.
class BoiteMessage : public QDialog
{
    Q_OBJECT
public:
    ~BoiteMessage() override;

    // True once an exit ran; sortieParClic() tells a click exit from a key exit
    // (after a click the caller lets pending events run once).
    bool sortieFaite() const { return m_sortie; }
    bool sortieParClic() const { return m_parClic; }

    // The number of the error met while reading the box's exchange file, 0
    // when none: whoever shows the box reports it first.
    int erreurChargement() const { return m_erreurChargement; }

    static constexpr int LargeurTwips = 4695;

protected:
    BoiteMessage(const QString &nom, const QColor &couleur, QWidget *parent);

    void tailleTwips(int hauteur);
    static QRect rectTwips(int x, int y, int largeur, int hauteur);
    // A control that reacts to the pointer: hover, clicks, the hand pointer.
    void rendreCliquable(QWidget *w);
    // A word that answers the box ("Oui", "Valider"...): grey, in the box's
    // colour while the pointer is over it, and clickable.
    void ajouterBoutonTexte(QLabel *l);

    // The message area of the five message boxes: Label1, and the rich-text
    // box Text1 for texts over 190 characters.
    void creerZoneTexte();
    void afficherTexteMessage(const QString &texte, bool rogner);
    // A long text in a read-only box: plain text, centred, 14 points.
    static void remplirTexteLong(QTextEdit *boite, const QString &texte, const QColor &couleur);
    // Record 1 of "Message.tmp" unless the caller gave the text; the file error number or 0.
    static int lireTexteDemande(const QString *texte, QString &lu);
    // 0 when the exchange file can be opened for reading and writing, else the
    // number of the error (a missing file is created empty, as every open does).
    static int erreurFichier(const QString &nomFichier);

    // FermerBoite: ends the box after an exit wrote its answer.
    void fermerBoite(bool parClic);

    // What the box does when the window system closes it: its cancel exit.
    virtual void sortieAnnulation() = 0;
    // Key preview; true when the key was taken.
    virtual bool touche(QKeyEvent *e) = 0;
    // The pointer moved over a control of the box (the box itself: its background).
    virtual void survol(QWidget *sous);
    // A left click on a clickable control.
    virtual void clic(QWidget *w);
    // The three frame pictures back to normal.
    virtual void imagesNormales();

    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

    QColor m_couleur;
    QLabel *m_fermer = nullptr; // Image1
    QLabel *m_deplacement = nullptr; // Image3
    QLabel *m_label = nullptr; // Label1
    QTextEdit *m_texteLong = nullptr; // Text1
    QPixmap m_fond;
    int m_erreurChargement = 0;

private:
    QWidget *controle(QObject *o) const;
    void centrer();
    void colorerBoutonsTexte(const QWidget *sous);

    QSet<QWidget *> m_cliquables;
    QList<QLabel *> m_boutonsTexte;
    bool m_sortie = false;
    bool m_parClic = false;
    bool m_centre = false;
    QPoint m_pointDepart; // DeplacementFenetre: grabbed point (global)
    QPoint m_fenetreDepart;
};
