/*
 * Hands a PDF to a CUPS queue and reads a queue's default resolution, through functions looked up
 * in libcups at run time. Both public calls first get the shared table from cups() and check that
 * the group of functions they need was found; without it they return 0, as they do on failure.
 * Printing and reading the settings have separate groups, so a library lacking the second can
 * still print.
 */
#include "EnvoiImpression.h"

#include <cups/cups.h>

#include <dlfcn.h>

#include <algorithm>

namespace
{
// libcups is opened at the first print, not at every start of the program:
// it and what it needs weigh on the start of a program that rarely prints.
struct Cups {
    // decltype takes only the type from the header, so these lines need no link to libcups; a
    // pointer stays null when its function was not found.
    decltype(&cupsAddOption) ajouterOption = nullptr;
    decltype(&cupsPrintFile2) imprimer = nullptr;
    decltype(&cupsFreeOptions) libererOptions = nullptr;
    decltype(&cupsLastErrorString) derniereErreur = nullptr;
    // The queue's own settings.
    decltype(&cupsGetNamedDest) destination = nullptr;
    decltype(&cupsCopyDestInfo) infos = nullptr;
    decltype(&cupsFindDestDefault) reglage = nullptr;
    decltype(&ippGetResolution) resolution = nullptr;
    decltype(&cupsFreeDestInfo) libererInfos = nullptr;
    decltype(&cupsFreeDests) libererDestinations = nullptr;

    bool pret() const { return ajouterOption && imprimer && libererOptions && derniereErreur; }
    bool reglagesPrets() const
    {
        return destination && infos && reglage && resolution && libererInfos && libererDestinations;
    }
};

const Cups &cups()
{
    // Filled once, at the first call, and kept even when the library was missing: a later call
    // does not try again.
    static const Cups c = [] {
        Cups r;
        // Left open for the life of the program, as the pointers in the table lead into it.
        void *bibliotheque = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!bibliotheque)
            return r;
        r.ajouterOption = reinterpret_cast<decltype(&cupsAddOption)>(::dlsym(bibliotheque, "cupsAddOption"));
        r.imprimer = reinterpret_cast<decltype(&cupsPrintFile2)>(::dlsym(bibliotheque, "cupsPrintFile2"));
        r.libererOptions = reinterpret_cast<decltype(&cupsFreeOptions)>(::dlsym(bibliotheque, "cupsFreeOptions"));
        r.derniereErreur
            = reinterpret_cast<decltype(&cupsLastErrorString)>(::dlsym(bibliotheque, "cupsLastErrorString"));
        r.destination = reinterpret_cast<decltype(&cupsGetNamedDest)>(::dlsym(bibliotheque, "cupsGetNamedDest"));
        r.infos = reinterpret_cast<decltype(&cupsCopyDestInfo)>(::dlsym(bibliotheque, "cupsCopyDestInfo"));
        r.reglage = reinterpret_cast<decltype(&cupsFindDestDefault)>(::dlsym(bibliotheque, "cupsFindDestDefault"));
        r.resolution = reinterpret_cast<decltype(&ippGetResolution)>(::dlsym(bibliotheque, "ippGetResolution"));
        r.libererInfos = reinterpret_cast<decltype(&cupsFreeDestInfo)>(::dlsym(bibliotheque, "cupsFreeDestInfo"));
        r.libererDestinations = reinterpret_cast<decltype(&cupsFreeDests)>(::dlsym(bibliotheque, "cupsFreeDests"));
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
    // cupsAddOption may move the array and returns the new count, so both are kept for the print
    // call and the release.
    nombre = c.ajouterOption("media", media.constData(), nombre, &options);
    const int travail
        = c.imprimer(CUPS_HTTP_DEFAULT, file.constData(), fichier.constData(), nom.constData(), nombre, options);
    c.libererOptions(nombre, options);
    if (travail <= 0 && erreur)
        *erreur = QString::fromUtf8(c.derniereErreur());
    // A negative number is brought to 0 too, so the caller has a single failure value to test.
    return travail > 0 ? travail : 0;
}

int EnvoiImpression::resolution(const QString &imprimante)
{
    const Cups &c = cups();
    if (!c.reglagesPrets())
        return 0;
    // Only the part before the slash is asked for: "bureau/recto" gives "bureau".
    const QByteArray file = imprimante.section(QLatin1Char('/'), 0, 0).toUtf8();
    cups_dest_t *destination = c.destination(CUPS_HTTP_DEFAULT, file.constData(), nullptr);
    if (!destination)
        return 0;
    int ppp = 0;
    if (cups_dinfo_t *infos = c.infos(CUPS_HTTP_DEFAULT, destination)) {
        if (ipp_attribute_t *defaut = c.reglage(CUPS_HTTP_DEFAULT, destination, infos, "printer-resolution")) {
            int vertical = 0;
            ipp_res_t unite = IPP_RES_PER_INCH;
            const int horizontal = c.resolution(defaut, 0, &vertical, &unite);
            // The finer of the two directions, in dots per inch.
            const int points = std::max(horizontal, vertical);
            // The 0.5 rounds to the nearest whole number: 118 dots per cm make 299.72, then 300.
            ppp = unite == IPP_RES_PER_CM ? int(points * 2.54 + 0.5) : points;
        }
        // Released only after the resolution was read, as the attribute in defaut belongs to it.
        c.libererInfos(infos);
    }
    c.libererDestinations(1, destination);
    return std::max(ppp, 0);
}
