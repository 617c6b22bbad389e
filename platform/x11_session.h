#pragma once
// The program runs on X11: in a Wayland session it asks for XWayland itself, and without an X
// display it ends with one clear line instead of the toolkit's abort.
#include <QString>
#include <optional>

namespace lumivanta {

// Run before the application object exists. Chooses the xcb platform unless one was asked for,
// sends window contents without shared memory unless that was asked for, and checks that the X
// display can be opened; the line to print when it cannot.
std::optional<QString> prepareX11Session();

} // namespace lumivanta
