/*
 * On the xcb platform, Installeer puts one filter on the application object, which sees the events
 * of every object. When a top-level QWindow gets its native window, GeefSchermtabel asks the X
 * server for that window's attributes and geometry. If the window sits on its screen's root visual
 * but has another colormap, it gets the screen's default colormap.
 */
#include "basis/X11Kleurentabel.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>

void X11Kleurentabel::Installeer(QCoreApplication* toepassing)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // The filter's parent is the application, so it lives as long as the application does.
    toepassing->installEventFilter(new X11Kleurentabel(toepassing));
}

bool X11Kleurentabel::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    // A window gets its X window, with Qt's colour table, before it is first shown.
    if (gebeurtenis->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(gebeurtenis)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
        auto* venster = qobject_cast<QWindow*>(object);
        if (venster && venster->isTopLevel())
            GeefSchermtabel(venster);
    }
    // Returning false lets every event go on to its receiver unchanged.
    return false;
}

void X11Kleurentabel::GeefSchermtabel(QWindow* venster)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* verbinding = x11->connection();
    const auto id = static_cast<xcb_window_t>(venster->winId());
    xcb_get_window_attributes_reply_t* kenmerken = xcb_get_window_attributes_reply(
        verbinding, xcb_get_window_attributes(verbinding, id), nullptr);
    xcb_get_geometry_reply_t* maat =
        xcb_get_geometry_reply(verbinding, xcb_get_geometry(verbinding, id), nullptr);
    // A failed request leaves its reply null, and then nothing changes; std::free accepts null.
    if (kenmerken && maat) {
        for (auto scherm = xcb_setup_roots_iterator(xcb_get_setup(verbinding)); scherm.rem;
             xcb_screen_next(&scherm)) {
            // Only a window on the screen's own visual can share the screen's table.
            if (scherm.data->root != maat->root || scherm.data->root_visual != kenmerken->visual ||
                scherm.data->default_colormap == kenmerken->colormap)
                continue;
            const quint32 tabel = scherm.data->default_colormap;
            xcb_change_window_attributes(verbinding, id, XCB_CW_COLORMAP, &tabel);
        }
    }
    std::free(kenmerken);
    std::free(maat);
}
