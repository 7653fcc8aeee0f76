#pragma once

#include "BoiteMessage.h"

class CocheNePlusAfficher;
class QLineEdit;

// The one-button boxes: information, warning, and information with the
// "Ne plus afficher" tick. They show record 1 of "Message.tmp" and close on
// Ok (Image2), the close picture, Enter or Escape; only the ticked
// information box answers, on Ok alone.
class BoiteOk : public BoiteMessage
{
    Q_OBJECT
public:
    enum class Genre { Information, Critique, InformationNpa };

    Genre genre() const { return m_genre; }
    QString texte() const { return m_texte; }
    CocheNePlusAfficher *coche() const { return m_coche; }
    bool okChoisi() const { return m_okChoisi; }

protected:
    // texte: the request held in memory when "Message.tmp" cannot serve;
    // nullptr reads it from the file.
    BoiteOk(Genre genre, const QString *texte, QWidget *parent);

    void sortieAnnulation() override;
    bool touche(QKeyEvent *e) override;
    void survol(QWidget *sous) override;
    void clic(QWidget *w) override;
    void imagesNormales() override;
    bool event(QEvent *e) override;

private:
    void sortieOk(bool parClic);
    QPixmap imageOk(bool survol) const;

    Genre m_genre;
    QString m_texte;
    QLabel *m_ok = nullptr; // Image2
    QLineEdit *m_puits = nullptr; // Text2, the focus sink of the information box
    CocheNePlusAfficher *m_coche = nullptr;
    bool m_okChoisi = false;
};
