/*
 * Translates the filter of a browser request into a window title, a list of patterns and the
 * executable flag. The title and the patterns are chosen separately, each starting from a general
 * default, so a filter may have its own patterns and still keep the general title, as "*.csv"
 * does.
 */
#include "ModesOuvrir.h"

#include <QStringList>

ModeOuvrir ModesOuvrir::mode(const QString &filtre)
{
    const QString f = filtre.toLower();
    ModeOuvrir m;
    m.executable = f == QLatin1String("*.exe");

    struct Titre {
        const char *filtre;
        const char *titre;
    };
    static const Titre titres[] = {
        { "*.exe", "Ouvrir un fichier exécutable" },
        { "*.bmp", "Ouvrir un fichier image" },
        { "*.wav", "Ouvrir un fichier son" },
        { "*.avi", "Ouvrir un fichier vidéo" },
        { "*.vid", "Ouvrir un fichier vidéo" },
        { "*.fch", "Ouvrir un fichier" },
        { "*.msq", "Ouvrir un fichier musique" },
        { "*.mid", "Ouvrir un fichier midi" },
    };
    // Stays in place when the table has no entry: "*.jpg" lists pictures under this general title.
    m.titre = QStringLiteral("Ouvrir un fichier");
    for (const Titre &t : titres) {
        if (f == QLatin1String(t.filtre)) {
            // The titles hold accented letters in narrow strings, hence the UTF-8 decoding; the
            // filters are plain ASCII.
            m.titre = QString::fromUtf8(t.titre);
            break;
        }
    }

    static const QStringList images = { QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.gif"),
        QStringLiteral("*.wmf"), QStringLiteral("*.emf"), QStringLiteral("*.ico") };
    // Asking for one picture kind shows them all. Otherwise the filter is kept as received, letter
    // case included, unless one of the tests below replaces it.
    m.motifs = images.contains(f) ? listeImages() : filtre;
    if (f == QLatin1String("*.vid"))
        m.motifs = QStringLiteral("*.avi;*.mov;*.mpg;*.wmv;*.m1v;*.mp2;*.mp4;*.mpa;*.mpe");
    else if (f == QLatin1String("*.msq"))
        m.motifs = QStringLiteral("*.mp3;*.wma;*.mid;*.snd;*.aif");
    else if (f == QLatin1String("*.csv"))
        m.motifs = QStringLiteral("*.csv;*.txt");
    else if (f == QLatin1String("*.fch"))
        m.motifs = QStringLiteral("*.*");
    return m;
}
