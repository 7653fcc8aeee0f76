#pragma once

#include <QAbstractTableModel>
#include <QPixmap>
#include <QStringList>

// The rows of one of the browser's grids: column 0 the picture (the folder
// picture, or the file's small icon by its kind), column 1 the name (for the
// search hits: the name less its last four characters, in black). Only
// names are held; a picture is looked up when its row is drawn, so a folder
// of any size costs no more than its names.
class ModeleGrille : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum class Genre { Dossiers, Fichiers, Resultats };

    explicit ModeleGrille(Genre genre, QObject *parent = nullptr);

    void remplir(const QStringList &noms);
    void vider() { remplir({}); }
    const QStringList &noms() const { return m_noms; }
    // The name on disk of row r (from 1); "" past the end.
    QString nom(int ligne) const { return m_noms.value(ligne - 1); }
    // A folder's name as its row shows it: without its outer blanks.
    static QString nomAffiche(const QString &nom) { return nom.trimmed(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QPixmap image(const QString &nom) const;

    Genre m_genre;
    QStringList m_noms;
};
