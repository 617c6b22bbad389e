#pragma once
// EWMH window states that Qt has no call for, on one window: off the taskbar and the pager,
// above other windows, on every desktop (sticky). Sent to the window manager while the window
// is mapped, written as properties while it is not, and written again before every map because
// window managers drop them when a window is withdrawn. Does nothing off X11.
#include <QFlags>
#include <QObject>
#include <QPointer>

class QWindow;

namespace lumivanta {

class X11WindowStates : public QObject
{
public:
    enum State { skipTaskbar = 0x1, skipPager = 0x2, above = 0x4, sticky = 0x8 };
    Q_DECLARE_FLAGS(States, State)

    explicit X11WindowStates(QWindow *window);

    States states() const { return _states; }
    void set(States states, bool on);
    // Out of the window manager's maximised state, whatever Qt believes: Qt does not see a
    // maximised state that lies behind full screen.
    void leaveMaximized();

    // Whether the X11 calls are made at all (the xcb platform is running).
    static bool available();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void writeProperties();
    void sendChanges(States changed, bool on);

    QPointer<QWindow> _window;
    States _states;
};

} // namespace lumivanta

Q_DECLARE_OPERATORS_FOR_FLAGS(lumivanta::X11WindowStates::States)
