#pragma once

#include <optional>
#include <string>

struct xcb_connection_t;

// The primary screen of an X display as Qt's xcb platform measures it, read
// straight from the X server without a toolkit: the primary RandR monitor
// (else the first), the root window without RandR. Nothing where Qt could
// see another size: scaling asked through the environment or the display's
// DPI settings, several X screens, a RandR older than monitors.
class EcranX11
{
public:
    struct Taille {
        int largeur = 0;
        int hauteur = 0;
        bool operator==(const Taille &) const = default;
    };

    // The display named by DISPLAY.
    static std::optional<Taille> mesurer();
    static std::optional<Taille> mesurer(xcb_connection_t *connexion, int numeroEcran);

    // What the environment asks of Qt's screens: true when nothing changes
    // their size (no scaling variable) and Qt would use X (the xcb platform,
    // or none named and a DISPLAY).
    static bool environnementNeutre();
    // The DPI that the X resources ("Xft.dpi:") and the XSETTINGS ("Xft/DPI")
    // give Qt: true when it is 96 or unset, so that a pixel is a pixel.
    static bool dpiNeutre(const std::string &ressources);
};
