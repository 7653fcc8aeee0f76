/*
 * Reads the size of an X screen over xcb, but only when nothing suggests that Qt would see another
 * one. The public mesurer() checks the environment before it connects; its overload then checks
 * the screen count, the resource string and the XSETTINGS, and asks RandR last. A check that fails
 * gives nullopt rather than a guessed size, so the caller has to handle having no answer.
 */
#include "EcranX11.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

extern char **environ;

namespace
{
// xcb hands replies over as malloc'd blocks that the caller must release, so the deleter is free
// and not delete.
template <typename T> using Reponse = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reponse<T> reponse(T *r)
{
    return Reponse<T>(r, &std::free);
}

xcb_atom_t atome(xcb_connection_t *c, const std::string &nom)
{
    // The 1 asks for an existing atom only: a name no client has registered comes back as
    // XCB_ATOM_NONE instead of being created by the question.
    auto r = reponse(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(nom.size()), nom.data()), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A whole property of a window; nothing when it cannot be read whole.
std::optional<std::string> propriete(xcb_connection_t *c, xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type)
{
    constexpr uint32_t Mots = 1 << 20; // 4 MB, far more than any settings hold
    auto r = reponse(xcb_get_property_reply(c, xcb_get_property(c, 0, fenetre, nom, type, 0, Mots), nullptr));
    // bytes_after is what the server still holds beyond the part sent, so a non-zero count means a
    // cut value. A property that does not exist passes with a length of 0 and gives an empty
    // string, which dpiNeutre() reads as no DPI set.
    if (!r || r->bytes_after > 0)
        return std::nullopt;
    const auto *octets = static_cast<const char *>(xcb_get_property_value(r.get()));
    return std::string(octets, size_t(xcb_get_property_value_length(r.get())));
}

// The XSETTINGS of the screen (the "Xft/DPI" that Qt reads): true when its
// DPI is 96 or unset; false too when the settings cannot be read.
bool reglagesNeutres(xcb_connection_t *c, int numeroEcran)
{
    const xcb_atom_t selection = atome(c, "_XSETTINGS_S" + std::to_string(numeroEcran));
    if (selection == XCB_ATOM_NONE)
        return true; // no settings manager ever ran
    auto proprietaire = reponse(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    if (!proprietaire)
        return false;
    if (proprietaire->owner == XCB_WINDOW_NONE)
        return true;
    const xcb_atom_t reglages = atome(c, "_XSETTINGS_SETTINGS");
    const std::optional<std::string> donnees = reglages == XCB_ATOM_NONE
        ? std::nullopt
        : propriete(c, proprietaire->owner, reglages, XCB_GET_PROPERTY_TYPE_ANY);
    if (!donnees)
        return false;
    const std::string &d = *donnees;
    // The header takes 12 bytes: byte order and padding (4), serial (4), number of settings (4).
    // An empty property holds no settings and is neutral; 1 to 11 bytes cannot be read.
    if (d.size() < 12)
        return d.empty();
    // The first byte tells in which order the settings manager wrote its numbers, 0 meaning least
    // significant byte first. The two readers below follow it, whatever the order of this machine.
    const bool grosBout = d[0] != 0;
    auto lire32 = [&](size_t i) {
        const auto *o = reinterpret_cast<const unsigned char *>(d.data() + i);
        return grosBout ? uint32_t(o[0]) << 24 | uint32_t(o[1]) << 16 | uint32_t(o[2]) << 8 | o[3]
                        : uint32_t(o[3]) << 24 | uint32_t(o[2]) << 16 | uint32_t(o[1]) << 8 | o[0];
    };
    auto lire16 = [&](size_t i) {
        const auto *o = reinterpret_cast<const unsigned char *>(d.data() + i);
        return grosBout ? uint32_t(o[0]) << 8 | o[1] : uint32_t(o[1]) << 8 | o[0];
    };
    // Names and strings are padded to a multiple of 4 bytes: the 7 letters of "Xft/DPI" take (7 +
    // 3) & ~3 = 8 bytes, and a length of 8 stays 8.
    auto arrondi4 = [](size_t n) { return (n + 3) & ~size_t(3); };
    const uint32_t nombre = lire32(8);
    size_t i = 12;
    for (uint32_t k = 0; k < nombre; ++k) {
        // The lengths come from the data itself, so room is checked before each read; a setting
        // that runs past the end makes the whole answer a doubt.
        if (i + 4 > d.size())
            return false;
        const unsigned type = static_cast<unsigned char>(d[i]);
        const size_t longueurNom = lire16(i + 2);
        i += 4;
        if (i + arrondi4(longueurNom) + 4 > d.size())
            return false;
        const std::string_view nom(d.data() + i, longueurNom);
        i += arrondi4(longueurNom) + 4; // the name, then the serial of its last change
        size_t longueurValeur = 0;
        switch (type) {
        case 0: // integer
            longueurValeur = 4;
            break;
        case 1: // string
            if (i + 4 > d.size())
                return false;
            longueurValeur = 4 + arrondi4(lire32(i));
            break;
        case 2: // colour
            longueurValeur = 8;
            break;
        default:
            // The size of an unknown type is unknown too, so the next setting could not be found.
            return false;
        }
        if (i + longueurValeur > d.size())
            return false;
        if (nom == "Xft/DPI") {
            // Qt takes the DPI from an integer in 1024ths.
            if (type != 0 || int32_t(lire32(i)) / 1024 != 96)
                return false;
        }
        i += longueurValeur;
    }
    return true;
}
} // namespace

bool EcranX11::dpiNeutre(const std::string &ressources)
{
    // Qt reads the lines "Xft.dpi:<tab>N"; any other resource naming a DPI
    // is taken as a doubt too.
    size_t debut = 0;
    while (debut < ressources.size()) {
        size_t fin = ressources.find('\n', debut);
        if (fin == std::string::npos)
            fin = ressources.size();
        const std::string_view ligne(ressources.data() + debut, fin - debut);
        debut = fin + 1;
        const size_t deuxPoints = ligne.find(':');
        // With no colon, deuxPoints is npos and the whole line becomes the name; such a line is
        // refused below if it mentions a DPI.
        std::string nom(ligne.substr(0, deuxPoints));
        for (char &c : nom)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (nom.find("dpi") == std::string::npos)
            continue;
        if (deuxPoints == std::string_view::npos)
            return false;
        std::string_view valeur = ligne.substr(deuxPoints + 1);
        while (!valeur.empty() && (valeur.front() == ' ' || valeur.front() == '\t'))
            valeur.remove_prefix(1);
        while (!valeur.empty() && (valeur.back() == ' ' || valeur.back() == '\t' || valeur.back() == '\r'))
            valeur.remove_suffix(1);
        // Compared as text, so "96.0" or an empty value is a doubt even though the first is the
        // same number.
        if (valeur != "96")
            return false;
    }
    return true;
}

bool EcranX11::environnementNeutre()
{
    const char *plateforme = std::getenv("QT_QPA_PLATFORM");
    if (plateforme && *plateforme) {
        if (std::strcmp(plateforme, "xcb") != 0)
            return false;
    } else {
        const char *affichage = std::getenv("DISPLAY");
        if (!affichage || !*affichage)
            return false;
    }
    // Qt's scaling variables (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS,
    // QT_FONT_DPI, QT_USE_PHYSICAL_DPI...) and the one that turns RandR off.
    for (char **e = environ; e && *e; ++e) {
        const std::string_view v(*e);
        const std::string_view nom = v.substr(0, v.find('='));
        if (nom.substr(0, 3) != "QT_")
            continue;
        // Matched anywhere in the name, so "SCALE" covers both QT_SCALE_FACTOR and
        // QT_SCREEN_SCALE_FACTORS. The value is not looked at: a variable set to 1 or to nothing
        // still counts as a doubt.
        for (const char *mot : { "SCALE", "DPI", "PIXEL_RATIO", "XRANDR" }) {
            if (nom.find(mot) != std::string_view::npos)
                return false;
        }
    }
    return true;
}

std::optional<EcranX11::Taille> EcranX11::mesurer()
{
    if (!environnementNeutre())
        return std::nullopt;
    int numero = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &numero);
    std::optional<Taille> t;
    if (!xcb_connection_has_error(c))
        t = mesurer(c, numero);
    // xcb_connect returns an object even when it fails, and that object must be released as well,
    // so this runs in both cases.
    xcb_disconnect(c);
    return t;
}

std::optional<EcranX11::Taille> EcranX11::mesurer(xcb_connection_t *c, int numeroEcran)
{
    const xcb_setup_t *installation = xcb_get_setup(c);
    // Several X screens: Qt's primary screen could lie on another one.
    if (!installation || xcb_setup_roots_length(installation) != 1 || numeroEcran != 0)
        return std::nullopt;
    // The setup and its screens belong to the connection: they are not freed here and must not be
    // used after the disconnect.
    const xcb_screen_t *ecran = xcb_setup_roots_iterator(installation).data;

    const std::optional<std::string> ressources = propriete(c, ecran->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING);
    if (!ressources || !dpiNeutre(*ressources) || !reglagesNeutres(c, numeroEcran))
        return std::nullopt;

    const Taille racine { ecran->width_in_pixels, ecran->height_in_pixels };
    // This reply is cached by the connection, which owns it; wrapping it in Reponse would free it
    // twice.
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present)
        return racine;
    auto version = reponse(xcb_randr_query_version_reply(
        c, xcb_randr_query_version(c, XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION), nullptr));
    // Monitor requests appeared in RandR 1.5, so an older server cannot answer the next one.
    if (!version || version->major_version != 1 || version->minor_version < 5)
        return std::nullopt;
    // The last argument asks for active monitors only.
    auto moniteurs = reponse(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, ecran->root, 1), nullptr));
    if (!moniteurs)
        return std::nullopt;
    std::optional<Taille> premier;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(moniteurs.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        const Taille t { it.data->width, it.data->height };
        // A primary monitor wins wherever it stands in the list: after a 1280 x 1024 one, a
        // primary of 1920 x 1080 is still the answer. The first is kept only for a list without a
        // primary, and the root size for an empty list.
        if (it.data->primary)
            return t;
        if (!premier)
            premier = t;
    }
    return premier ? *premier : racine;
}
