#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;

// One picture slot: a square frame showing its picture cut to the square and
// a menu to open a picture file, paste from the clipboard, empty the slot or
// copy its picture. Three of them serve the teaching wizard, three the entry
// sheet; they differ only in their controls, their source-path variable and
// their remembered-folder file.
class EmplacementImage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Cote = 1200; // twips
    static QString nomTemporaire() { return QStringLiteral("Temporaire.img"); }
    static QString texteLegende() { return QStringLiteral("Clique ici !"); }
    static QString texteFormatIncorrect()
    {
        return QStringLiteral("Le format de cette image est incorrecte, ou n'a pas été reconnue par ce programme.");
    }
    // A picture too large to be shown even reduced.
    static QString texteTropGrande()
    {
        return QStringLiteral("Cette image est trop grande pour être affichée par ce programme.");
    }
    static QString textePressePapierVide()
    {
        return QStringLiteral("Tu n'as copié aucune image dans le presse-papier !");
    }

    struct Membre {
        QString cadre; // the frame, e.g. "Picture15"
        QString boite; // the picture box, e.g. "Picture11"
        QString legende; // the caption, e.g. "Label12"
        QString memo; // DossierMemorise file of the group
        QColor fond; // background of the picture box
    };

    // `chemin`: the source-path variable of this member ("" = empty slot),
    // owned by the panel and read by its save.
    EmplacementImage(const Membre &membre, QString &chemin, QWidget *parent);

    // The slot's routine, run by a click on its caption or its picture box.
    void clic();
    void ouvrirImage();
    void collerImage();
    void effacerImage();
    void copierImage();

    // The reset: empty, caption shown.
    void vider();
    // Shows a stored side file (bare name in the program folder) as the entry
    // sheet does when an entry opens; false when it cannot be read.
    bool afficherFichier(const QString &source);
    // The slot names a picture it cannot show: its box stays empty, without caption.
    void nommerSansImage(const QString &source);
    void definirFond(const QColor &fond);

    bool estVide() const { return m_chemin.isEmpty(); }
    QString chemin() const { return m_chemin; }
    // The picture as loaded, at its own size.
    QImage image() const { return m_image; }
    // The painted size in pixels (the frame shows its top-left square).
    QSize tailleDessin() const;

    // Writes the side file of this slot under a bare name of the program
    // folder: the slot's own pasted picture as a bitmap, else the bytes of
    // its source file as they were read and shown. Never replaces an
    // existing file.
    bool ecrireAnnexe(const QString &nom, QString *erreur = nullptr) const;

    // Native path of a source path (Windows form, native, or a bare name).
    static QString cheminNatif(const QString &source);

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void dessiner(const QImage &image);

    Membre m_membre;
    QString &m_chemin;
    QImage m_image; // as loaded, for Copy and the drawing
    QImage m_collee; // this slot's own pasted picture, saved from memory
    QByteArray m_octets; // the bytes of the chosen file the slot shows, saved as they are
    QWidget *m_boite;
    QLabel *m_legende;
};
