#pragma once

#include <QString>

#include <functional>

// The slideshow of the picture viewer, without its window or its timer: each
// turn gives the next picture to show, or says to close. The window shows the
// picture, then waits delai() before the next turn.
class Diaporama
{
public:
    enum Etat { EnCours = 0, ArretDemande = 1, EnPause = 2 };

    struct Pas {
        enum Type {
            Afficher, // show `chemin`, then wait delai()
            Fermer, // close the viewer
            Rien // paused: nothing until play
        };
        Type type = Rien;
        QString chemin;
    };

    // Longest wait between two pictures.
    static constexpr int DelaiMax = 600 * 1000;
    // Milliseconds for the seconds of the request: "" and "0" give no wait;
    // a negative or non-numeric text gives none either, and a delay above
    // ten minutes gives ten minutes.
    static int delai(const QString &secondes);

    // enregistrement(n): record n of the list, "" past its end.
    Diaporama(std::function<QString(int)> enregistrement, int delaiMs, bool boucle);

    Pas tour();
    // The path of the picture the next turn will show ("" when none).
    QString suivant() const;

    void pause();
    // True when the slideshow was paused: it runs again, the caller takes a turn.
    bool lecture();
    // True when the viewer closes at once (paused); otherwise the stop is
    // asked and the caller's next turn closes.
    bool arret();

    Etat etat() const { return m_etat; }
    int index() const { return m_index; }
    int delai() const { return m_delai; }
    bool boucle() const { return m_boucle; }

private:
    std::function<QString(int)> m_enregistrement;
    int m_delai;
    bool m_boucle;
    Etat m_etat = EnCours;
    int m_index = 0;
};
