/*
 * Answers whether a tray could take an icon at this moment, and signals when that answer may have
 * changed. The constructor subscribes to watcher and host announcements on the session bus and to
 * tray announcements among the X events, and each of them ends in changed(). That signal carries
 * no verdict, so a listener asks available() again, which queries the bus and the X server afresh
 * because no result is cached.
 */
#include "platform/tray_hosts.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <xcb/xcb.h>

namespace lumivanta {

namespace {
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

// Null when there is no application object or Qt does not run on X11. The connection belongs to Qt
// and must not be closed here.
xcb_connection_t *xcbConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Waits for the server's reply. With onlyIfExists, a name nobody has interned yields XCB_ATOM_NONE
// instead of a new atom. The reply is malloc'd by xcb, hence the free().
xcb_atom_t atom(xcb_connection_t *c, const QByteArray &name, bool onlyIfExists)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, onlyIfExists, uint16_t(name.size()), name.constData()), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

// The XEmbed tray selection of the display's default screen ("host:0.1" names screen 1).
QByteArray traySelection()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype dot = display.lastIndexOf('.');
    // A dot counts only after the last colon, since host names have dots too: ":0.1" gives 1,
    // while "a.b:1", ":0" and an unset variable give 0.
    const int screen = dot > display.lastIndexOf(':') ? display.mid(dot + 1).toInt() : 0;
    return "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
}
} // namespace

TrayHosts::TrayHosts()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        _watcher = new QDBusServiceWatcher(kWatcherService, bus, QDBusServiceWatcher::WatchForRegistration, this);
        connect(_watcher, &QDBusServiceWatcher::serviceRegistered, this, &TrayHosts::changed);
        // A watcher can run without a host, so its appearance alone is not enough and host
        // registration is followed too.
        bus.connect(kWatcherService, kWatcherPath, kWatcherService, QStringLiteral("StatusNotifierHostRegistered"), this,
                    SLOT(onHostRegistered()));
    }
    if (xcb_connection_t *c = xcbConnection()) {
        // Created if absent: this may run before any tray has interned the name, and a zero atom
        // would turn the event filter off.
        _managerAtom = atom(c, "MANAGER", false);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

TrayHosts::~TrayHosts()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

void TrayHosts::onHostRegistered() { Q_EMIT changed(); }

bool TrayHosts::statusNotifierHostRegistered()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(kWatcherService))
        return false;
    QDBusInterface watcher(kWatcherService, kWatcherPath, kWatcherService, bus);
    // A failed property read gives an invalid variant, which counts as no host.
    return watcher.property("IsStatusNotifierHostRegistered").toBool();
}

bool TrayHosts::xembedTrayPresent()
{
    xcb_connection_t *c = xcbConnection();
    if (!c)
        return false;
    const xcb_atom_t selection = atom(c, traySelection(), true);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    free(reply);
    return owned;
}

bool TrayHosts::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // A tray that takes its selection announces itself with a MANAGER message to the root window.
    if (eventType != "xcb_generic_event_t" || !_managerAtom)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The mask drops the bit that marks events sent by another client: 0xa1 & 0x7f is 33, a client
    // message. Which selection was taken is not checked, so other managers raise changed() as
    // well. It is queued so that listeners' blocking queries run outside event dispatch.
    if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
        reinterpret_cast<const xcb_client_message_event_t *>(event)->type == _managerAtom)
        QMetaObject::invokeMethod(this, &TrayHosts::changed, Qt::QueuedConnection);
    return false;
}

} // namespace lumivanta
