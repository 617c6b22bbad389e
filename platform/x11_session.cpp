#include "platform/x11_session.h"

#include <QByteArray>
#include <xcb/xcb.h>

namespace lumivanta {

std::optional<QString> prepareX11Session()
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        // Qt would pick its Wayland platform in a Wayland session; windows placed by position,
        // the panels and the tray need X11.
        platform = "xcb";
        qputenv("QT_QPA_PLATFORM", platform);
    }
    if (!platform.startsWith("xcb"))
        return std::nullopt;
    // Window contents go to the X server through the connection rather than shared memory: with
    // shared memory the toolkit waits for a round trip before each repaint of a part it has just
    // sent, which the break screen's animated icons do on every frame; their few kilobytes a
    // frame cost less to send.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("lumivanta: no X11 display (DISPLAY is not set); Lumivanta needs an X11 session or XWayland");
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("lumivanta: cannot open the X11 display \"%1\"").arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}

} // namespace lumivanta
