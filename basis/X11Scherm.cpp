#include "basis/X11Scherm.h"

#include <QByteArray>
#include <QList>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace
{

struct Vrijgever {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Antwoord = std::unique_ptr<T, Vrijgever>;

// The atom of `naam`, asked for only if it exists; its length counted, not typed.
template <std::size_t N> xcb_intern_atom_cookie_t Vraag(xcb_connection_t* c, const char (&naam)[N])
{
    return xcb_intern_atom(c, 1, N - 1, naam);
}

xcb_atom_t Atoom(xcb_connection_t* c, xcb_intern_atom_cookie_t vraag)
{
    Antwoord<xcb_intern_atom_reply_t> a(xcb_intern_atom_reply(c, vraag, nullptr));
    return a ? a->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A property of the root window, asked for without waiting for the answer; nothing for a
// name that is no atom.
std::optional<xcb_get_property_cookie_t> VraagEigenschap(xcb_connection_t* c, xcb_window_t wortel,
                                                         xcb_atom_t naam, xcb_atom_t soort,
                                                         uint32_t lengte)
{
    if (naam == XCB_ATOM_NONE)
        return std::nullopt;
    return xcb_get_property(c, 0, wortel, naam, soort, 0, lengte);
}

Antwoord<xcb_get_property_reply_t> Eigenschap(xcb_connection_t* c,
                                              std::optional<xcb_get_property_cookie_t> vraag)
{
    return Antwoord<xcb_get_property_reply_t>(vraag ? xcb_get_property_reply(c, *vraag, nullptr)
                                                    : nullptr);
}

// The primary monitor's rectangle, when RandR names one. `primair` was asked before.
std::optional<QRect> Hoofdmonitor(xcb_connection_t* c,
                                  std::optional<xcb_randr_get_output_primary_cookie_t> primair)
{
    if (!primair)
        return std::nullopt;
    Antwoord<xcb_randr_get_output_primary_reply_t> uitvoer(
        xcb_randr_get_output_primary_reply(c, *primair, nullptr));
    if (!uitvoer || uitvoer->output == XCB_NONE)
        return std::nullopt;
    Antwoord<xcb_randr_get_output_info_reply_t> uitgang(xcb_randr_get_output_info_reply(
        c, xcb_randr_get_output_info(c, uitvoer->output, XCB_CURRENT_TIME), nullptr));
    if (!uitgang || uitgang->crtc == XCB_NONE)
        return std::nullopt;
    Antwoord<xcb_randr_get_crtc_info_reply_t> crtc(xcb_randr_get_crtc_info_reply(
        c, xcb_randr_get_crtc_info(c, uitgang->crtc, XCB_CURRENT_TIME), nullptr));
    if (!crtc || crtc->width == 0 || crtc->height == 0)
        return std::nullopt;
    return QRect(crtc->x, crtc->y, crtc->width, crtc->height);
}

xcb_connection_t* Open = nullptr;

} // namespace

void X11Scherm::Sluit()
{
    if (Open)
        xcb_disconnect(Open);
    Open = nullptr;
}

int X11Scherm::XftDpi(const QByteArray& hulpbronnen)
{
    for (const QByteArray& regel : hulpbronnen.split('\n')) {
        const int dubbelepunt = regel.indexOf(':');
        if (dubbelepunt < 0 || regel.left(dubbelepunt).trimmed() != "Xft.dpi")
            continue;
        bool goed = false;
        const double dpi = regel.mid(dubbelepunt + 1).trimmed().toDouble(&goed);
        // A value beyond what a whole number holds (or "inf") is no dpi either.
        return goed && dpi > 0 && dpi < std::numeric_limits<int>::max()
                   ? static_cast<int>(dpi + 0.5)
                   : 0;
    }
    return 0;
}

std::optional<X11Scherm::Meting> X11Scherm::Lees(const char* display)
{
    Sluit();
    int nummer = 0;
    xcb_connection_t* c = xcb_connect(display, &nummer);
    Open = c;
    if (xcb_connection_has_error(c))
        return std::nullopt;
    auto scherm = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < nummer && scherm.rem; ++i)
        xcb_screen_next(&scherm);
    if (!scherm.rem)
        return std::nullopt;
    const xcb_window_t wortel = scherm.data->root;

    // After the connection's own, the screen is read in four round trips to the X server,
    // each asking everything that can be asked by then: on a busy machine every wait for the
    // server counts.
    xcb_prefetch_extension_data(c, &xcb_randr_id);
    const auto werkvlakVraag = Vraag(c, "_NET_WORKAREA");
    const auto bureauVraag = Vraag(c, "_NET_CURRENT_DESKTOP");
    // The resource text stays small; 64 KiB is far more than a desktop writes.
    const auto bronnenVraag =
        VraagEigenschap(c, wortel, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 16384);

    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    std::optional<xcb_randr_get_output_primary_cookie_t> primairVraag;
    if (randr && randr->present)
        primairVraag = xcb_randr_get_output_primary(c, wortel);
    const xcb_atom_t werkvlak = Atoom(c, werkvlakVraag);
    const xcb_atom_t bureau = Atoom(c, bureauVraag);
    // Every desktop's work area, 64 at most; the current one is picked below.
    const auto werkvlakkenVraag = VraagEigenschap(c, wortel, werkvlak, XCB_ATOM_CARDINAL, 4 * 64);
    const auto bureauNummerVraag = VraagEigenschap(c, wortel, bureau, XCB_ATOM_CARDINAL, 1);

    Meting meting;
    meting.beschikbaar =
        Hoofdmonitor(c, primairVraag)
            .value_or(QRect(0, 0, scherm.data->width_in_pixels, scherm.data->height_in_pixels));

    uint32_t huidig = 0;
    if (auto b = Eigenschap(c, bureauNummerVraag);
        b && b->format == 32 && xcb_get_property_value_length(b.get()) >= 4)
        std::memcpy(&huidig, xcb_get_property_value(b.get()), 4);
    if (auto w = Eigenschap(c, werkvlakkenVraag); w && w->format == 32) {
        const auto aantal = static_cast<uint32_t>(xcb_get_property_value_length(w.get()) / 16);
        if (huidig < aantal) {
            const auto* v =
                static_cast<const uint32_t*>(xcb_get_property_value(w.get())) + 4 * huidig;
            const QRect vrij(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                             static_cast<int>(v[3]));
            if (vrij.intersects(meting.beschikbaar))
                meting.beschikbaar &= vrij;
        }
    }
    if (auto r = Eigenschap(c, bronnenVraag); r && r->format == 8)
        meting.xftDpi = XftDpi(QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                                          xcb_get_property_value_length(r.get())));
    return meting;
}
