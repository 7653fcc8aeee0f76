#pragma once

#include <QString>
#include <QStringList>

// How a copy job ended: done (erreur 0), or interrupted with the text to show.
struct ResultatTransfert {
    int erreur = 0;
    QString texteErreur;
    // Names met by the job and left out: side files missing or not allowed,
    // files of a drive folder that are no part of a transfer.
    QStringList nonCopies;

    bool reussi() const { return erreur == 0; }
    // The end message: the job's own text, then the names left out, if any.
    QString messageFin(const QString &texte) const;
};
