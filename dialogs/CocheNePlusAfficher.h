#pragma once

#include <QObject>
#include <QString>

class QCheckBox;
class QLabel;
class QWidget;

// The "Ne plus afficher" tick of the two boxes that carry it: its face Image10,
// its caption Label4 and the value Check1, off at every showing.
class CocheNePlusAfficher : public QObject
{
    Q_OBJECT
public:
    explicit CocheNePlusAfficher(QWidget *boite);

    QLabel *image() const { return m_image; }
    QLabel *legende() const { return m_legende; }
    bool cochee() const { return m_cochee; }
    // "0" or "1", as the box returns it.
    QString texte() const { return m_cochee ? QStringLiteral("1") : QStringLiteral("0"); }
    void basculer();

private:
    QLabel *m_image;
    QLabel *m_legende;
    QCheckBox *m_valeur;
    bool m_cochee = false;
};
