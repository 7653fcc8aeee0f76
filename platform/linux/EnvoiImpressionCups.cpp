#include "EnvoiImpression.h"

#include <cups/cups.h>

int EnvoiImpression::envoyer(
    const QString &imprimante, const QString &pdf, const QString &titre, const QString &papier, QString *erreur)
{
    // "queue/instance": the queue takes the job under its own name.
    const QByteArray file = imprimante.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray fichier = pdf.toLocal8Bit();
    const QByteArray nom = titre.toUtf8();
    const QByteArray media = papier.toUtf8();
    cups_option_t *options = nullptr;
    int nombre = 0;
    nombre = cupsAddOption("media", media.constData(), nombre, &options);
    const int travail
        = cupsPrintFile2(CUPS_HTTP_DEFAULT, file.constData(), fichier.constData(), nom.constData(), nombre, options);
    cupsFreeOptions(nombre, options);
    if (travail <= 0 && erreur)
        *erreur = QString::fromUtf8(cupsLastErrorString());
    return travail > 0 ? travail : 0;
}
