#include "EnvoiImpression.h"

#include <cups/cups.h>

#include <dlfcn.h>

namespace
{
// libcups is opened at the first print, not at every start of the program:
// it and what it needs weigh on the start of a program that rarely prints.
struct Cups {
    decltype(&cupsAddOption) ajouterOption = nullptr;
    decltype(&cupsPrintFile2) imprimer = nullptr;
    decltype(&cupsFreeOptions) libererOptions = nullptr;
    decltype(&cupsLastErrorString) derniereErreur = nullptr;

    bool pret() const { return ajouterOption && imprimer && libererOptions && derniereErreur; }
};

const Cups &cups()
{
    static const Cups c = [] {
        Cups r;
        void *bibliotheque = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!bibliotheque)
            return r;
        r.ajouterOption = reinterpret_cast<decltype(&cupsAddOption)>(::dlsym(bibliotheque, "cupsAddOption"));
        r.imprimer = reinterpret_cast<decltype(&cupsPrintFile2)>(::dlsym(bibliotheque, "cupsPrintFile2"));
        r.libererOptions = reinterpret_cast<decltype(&cupsFreeOptions)>(::dlsym(bibliotheque, "cupsFreeOptions"));
        r.derniereErreur
            = reinterpret_cast<decltype(&cupsLastErrorString)>(::dlsym(bibliotheque, "cupsLastErrorString"));
        return r;
    }();
    return c;
}
} // namespace

int EnvoiImpression::envoyer(
    const QString &imprimante, const QString &pdf, const QString &titre, const QString &papier, QString *erreur)
{
    const Cups &c = cups();
    if (!c.pret()) {
        if (erreur)
            *erreur = QStringLiteral("le système d'impression (CUPS) est absent");
        return 0;
    }
    // "queue/instance": the queue takes the job under its own name.
    const QByteArray file = imprimante.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray fichier = pdf.toLocal8Bit();
    const QByteArray nom = titre.toUtf8();
    const QByteArray media = papier.toUtf8();
    cups_option_t *options = nullptr;
    int nombre = 0;
    nombre = c.ajouterOption("media", media.constData(), nombre, &options);
    const int travail
        = c.imprimer(CUPS_HTTP_DEFAULT, file.constData(), fichier.constData(), nom.constData(), nombre, options);
    c.libererOptions(nombre, options);
    if (travail <= 0 && erreur)
        *erreur = QString::fromUtf8(c.derniereErreur());
    return travail > 0 ? travail : 0;
}
