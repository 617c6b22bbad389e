/*
 * Keeps a set of window states for one window and brings it to the window manager by one of two
 * routes. set() stores the new set, then sends client messages to the root window while the window
 * is visible, or rewrites the window's properties while it is hidden. The event filter writes the
 * stored set again at a show, so states set before the platform window exists still take effect.
 * Requests are only buffered by xcb, so each route ends with a flush.
 */
#include "platform/x11_window_states.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <array>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace lumivanta {

namespace {
constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;
constexpr std::uint32_t kSourceApplication = 1;
enum Action : std::uint32_t { remove = 0, add = 1 };

// Qt's own connection, borrowed, so it must not be closed here. It is null off the xcb platform;
// set(), eventFilter() and leaveMaximized() test for that before the other helpers run.
xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return nullptr;
    return x11->connection();
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 0 lets the server create the atom if it does not exist yet. Waiting for the reply is a
    // round trip, and a failed one gives XCB_ATOM_NONE.
    const auto cookie = xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

struct Atoms
{
    xcb_atom_t state, skipTaskbar, skipPager, above, sticky, desktop, currentDesktop;
};

const Atoms &atoms(xcb_connection_t *c)
{
    // Atoms keep their value while the server runs, so the seven round trips are paid once, at
    // first use.
    static const Atoms a{atom(c, "_NET_WM_STATE"),       atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                         atom(c, "_NET_WM_STATE_SKIP_PAGER"), atom(c, "_NET_WM_STATE_ABOVE"),
                         atom(c, "_NET_WM_STATE_STICKY"), atom(c, "_NET_WM_DESKTOP"),
                         atom(c, "_NET_CURRENT_DESKTOP")};
    return a;
}

std::vector<xcb_atom_t> stateAtoms(const Atoms &a, X11WindowStates::States states)
{
    std::vector<xcb_atom_t> out;
    if (states & X11WindowStates::skipTaskbar)
        out.push_back(a.skipTaskbar);
    if (states & X11WindowStates::skipPager)
        out.push_back(a.skipPager);
    if (states & X11WindowStates::above)
        out.push_back(a.above);
    if (states & X11WindowStates::sticky)
        out.push_back(a.sticky);
    return out;
}

xcb_window_t rootOf(xcb_connection_t *c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

std::vector<std::uint32_t> cardinals(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type)
{
    // The length is in 32-bit units, so at most 1024 values are read; the reply's value length is
    // in bytes, hence the division by 4. A missing property, or one of another type, gives an
    // empty list.
    const auto cookie = xcb_get_property(c, 0, w, property, type, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    std::vector<std::uint32_t> out;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        out.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return out;
}

void sendToRoot(xcb_connection_t *c, xcb_window_t w, xcb_atom_t type, std::array<std::uint32_t, 5> data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = type;
    std::memcpy(event.data.data32, data.data(), sizeof(event.data.data32));
    // The window manager listens for substructure redirection on the root window, so this mask is
    // what brings the message to it.
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
}
} // namespace

void X11WindowStates::leaveMaximized()
{
    xcb_connection_t *c = connection();
    if (!c || !_window || !_window->handle())
        return;
    const xcb_atom_t vert = atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horz = atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    const xcb_window_t w = xcb_window_t(_window->winId());
    if (_window->isVisible()) {
        sendToRoot(c, w, atoms(c).state, {remove, vert, horz, kSourceApplication, 0});
    } else {
        // For a hidden window the property itself is edited: only the two maximised atoms are
        // taken out, the other states stay.
        std::vector<std::uint32_t> current = cardinals(c, w, atoms(c).state, XCB_ATOM_ATOM);
        std::erase_if(current, [&](std::uint32_t x) { return x == vert || x == horz; });
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atoms(c).state, XCB_ATOM_ATOM, 32,
                            std::uint32_t(current.size()), current.data());
    }
    xcb_flush(c);
}

X11WindowStates::X11WindowStates(QWindow *window) : QObject(window), _window(window)
{
    window->installEventFilter(this);
}

bool X11WindowStates::available() { return connection() != nullptr; }

void X11WindowStates::set(States states, bool on)
{
    const States before = _states;
    // Stored before the early return, so that a later show can apply it. With skipTaskbar (1)
    // stored, turning on skipTaskbar | above (5) gives changed = 1 ^ 5 = 4, and only above is
    // sent.
    _states = on ? (_states | states) : (_states & ~states);
    const States changed = before ^ _states;
    if (!changed || !_window || !connection() || !_window->handle())
        return;
    if (_window->isVisible())
        sendChanges(changed, on);
    else
        writeProperties();
}

bool X11WindowStates::eventFilter(QObject *watched, QEvent *event)
{
    // The show event comes before the window is mapped: the properties are in place for the map.
    if (watched == _window && event->type() == QEvent::Show && _states && connection())
        writeProperties();
    return QObject::eventFilter(watched, event);
}

void X11WindowStates::writeProperties()
{
    xcb_connection_t *c = connection();
    const Atoms &a = atoms(c);
    const xcb_window_t w = xcb_window_t(_window->winId());
    std::vector<std::uint32_t> current = cardinals(c, w, a.state, XCB_ATOM_ATOM);
    const std::vector<xcb_atom_t> ours = stateAtoms(a, {skipTaskbar, skipPager, above, sticky});
    const std::vector<xcb_atom_t> wanted = stateAtoms(a, _states);
    // All four states handled here go out and the wanted ones come back in: entries set by others
    // survive, and none of ours is listed twice.
    std::erase_if(current, [&](std::uint32_t x) { return std::find(ours.begin(), ours.end(), x) != ours.end(); });
    current.insert(current.end(), wanted.begin(), wanted.end());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, a.state, XCB_ATOM_ATOM, 32, std::uint32_t(current.size()),
                        current.data());
    if (_states & sticky)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, a.desktop, XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
    xcb_flush(c);
}

void X11WindowStates::sendChanges(States changed, bool on)
{
    xcb_connection_t *c = connection();
    const Atoms &a = atoms(c);
    const xcb_window_t w = xcb_window_t(_window->winId());
    const std::uint32_t action = on ? add : remove;
    const std::vector<xcb_atom_t> list = stateAtoms(a, changed);
    for (std::size_t i = 0; i < list.size(); i += 2) {
        // One message carries up to two atoms, with 0 for no second one. Three changes make two
        // messages: skipTaskbar with skipPager, then above with 0.
        const std::uint32_t second = i + 1 < list.size() ? list[i + 1] : 0;
        sendToRoot(c, w, a.state, {action, list[i], second, kSourceApplication, 0});
    }
    if (changed & sticky) {
        std::uint32_t desktop = kAllDesktops;
        if (!on) {
            // A window leaving all desktops needs one to land on: the current one, or desktop 0 if
            // the root window does not tell.
            const std::vector<std::uint32_t> current = cardinals(c, rootOf(c), a.currentDesktop, XCB_ATOM_CARDINAL);
            desktop = current.empty() ? 0 : current.front();
        }
        sendToRoot(c, w, a.desktop, {desktop, kSourceApplication, 0, 0, 0});
    }
    xcb_flush(c);
}

} // namespace lumivanta
