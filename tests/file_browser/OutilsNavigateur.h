#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class GrilleFlex;
class OuvrirFichierDriveInterface;
class QWidget;

// What the file browser's tests share: files made on the fly, the grids read
// and clicked as a child would, the browser opened on a request.

// Writes a file, making its folders.
bool fichier(const QString &chemin, const QByteArray &octets = QByteArray("x"));
// The names in a grid's second column, top to bottom.
QStringList lignes(GrilleFlex *g);
// The centre of row `ligne` (from 1), scrolled into view.
QPoint centre(GrilleFlex *g, int ligne);
GrilleFlex *grille(OuvrirFichierDriveInterface &d, const char *nom);
void cliquer(QWidget *w);
// Where a control lies in its window, in pixels, whatever part holds it.
QRect placeDansLaFenetre(QWidget *w);
// The browser shown on this request, as its callers open it.
std::unique_ptr<OuvrirFichierDriveInterface> ouvrir(
    const QString &dossier = QString(), const QString &filtre = QStringLiteral("*.bmp"));
