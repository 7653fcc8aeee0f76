/*
 * Feeds a grid view with two columns, picture and name, from a plain list of names. remplir()
 * swaps the whole list, and the view then asks data() cell by cell for what it draws. The kind
 * given at construction decides the picture, the shortening of the name and its colour.
 */
#include "ModeleGrille.h"

#include "IconesFichiers.h"
#include "ImagesBoutons.h"

#include <QColor>

#include <algorithm>

ModeleGrille::ModeleGrille(Genre genre, QObject *parent)
    : QAbstractTableModel(parent)
    , m_genre(genre)
{
}

void ModeleGrille::remplir(const QStringList &noms)
{
    // The reset pair tells attached views to drop their indexes and read the row count again;
    // replacing the list outside it would leave them with rows that may no longer exist.
    beginResetModel();
    m_noms = noms;
    endResetModel();
}

int ModeleGrille::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_noms.size());
}

int ModeleGrille::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QPixmap ModeleGrille::image(const QString &nom) const
{
    if (m_genre == Genre::Dossiers) {
        // Loaded at the first call and then shared; a pixmap needs the running GUI application, so
        // it cannot be a global.
        static const QPixmap dossier = ImagesBoutons::image(QStringLiteral("Dossier"));
        return dossier;
    }
    // The system's icon of the kind, drawn on white; the plain file picture
    // when the system has none.
    QPixmap icone = IconesFichiers::icone(nom);
    if (icone.isNull()) {
        static const QPixmap fichier = ImagesBoutons::image(QStringLiteral("Fichier"));
        return fichier;
    }
    return icone;
}

QVariant ModeleGrille::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_noms.size())
        return QVariant();
    const QString &nom = m_noms.at(index.row());
    if (index.column() == 0) {
        // A row with an empty name gets no picture, not even the general one.
        if (role == Qt::DecorationRole)
            return nom.isEmpty() ? QVariant() : QVariant(image(nom));
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
        // "song.mp3" shows as "song". A three-letter name would give -1, for which left() returns
        // the whole string; the lower bound makes it empty instead.
        if (m_genre == Genre::Resultats)
            return nom.left(std::max<qsizetype>(0, nom.size() - 4));
        return m_genre == Genre::Dossiers ? nomAffiche(nom) : nom;
    case Qt::ForegroundRole:
        // An empty variant leaves the colour to the view's own palette.
        return m_genre == Genre::Resultats ? QVariant(QColor(Qt::black)) : QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant ModeleGrille::headerData(int, Qt::Orientation, int role) const
{
    // The fixed row stays empty.
    return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
}
