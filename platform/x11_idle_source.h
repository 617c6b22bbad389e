#pragma once
// Idle time from the X server's MIT-SCREEN-SAVER extension.
#include "platform/idle_source.h"

#include <QByteArray>

struct _XDisplay;

namespace lumivanta {

class X11IdleSource final : public IdleSource
{
public:
    // On the application's X11 display, through a connection of its own where one can be opened
    // (else the application's); none, with the reason, when the application has no X11 display
    // (another platform plugin, such as offscreen) or the server lacks the extension.
    static std::unique_ptr<X11IdleSource> fromApplication(QString *reason);
    // On a connection of its own to the named display, closed with the source.
    static std::unique_ptr<X11IdleSource> open(const QByteArray &displayName, QString *reason);

    ~X11IdleSource() override;
    X11IdleSource(const X11IdleSource &) = delete;
    X11IdleSource &operator=(const X11IdleSource &) = delete;

    QString name() const override;
    QCoro::Task<std::optional<int>> idleSeconds() override;

private:
    X11IdleSource(_XDisplay *display, bool owned) : _display(display), _owned(owned) {}
    static std::unique_ptr<X11IdleSource> bind(_XDisplay *display, bool owned, QString *reason);

    _XDisplay *_display;
    bool _owned;
};

// Milliseconds to whole seconds, halves rounded up (299,500 ms is 300 s).
constexpr int secondsFromMilliseconds(unsigned long ms) { return static_cast<int>((ms + 500) / 1000); }

} // namespace lumivanta
