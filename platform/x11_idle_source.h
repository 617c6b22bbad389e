#pragma once
// Idle time from the X server's MIT-SCREEN-SAVER extension.
#include "platform/idle_source.h"
#include "platform/x11_idle_alarm.h"

#include <QByteArray>
#include <chrono>
#include <cstdint>

struct xcb_connection_t;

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
    // The idle time when the query went out. The query goes at once; its answer is read when the
    // event loop next wakes up for something else (it is in the socket by then), at the latest
    // after kLatestRead, so that a poll costs the process one wake-up instead of two.
    QCoro::Task<std::optional<int>> idleSeconds() override;
    // An alarm on the server's IDLETIME counter, on a connection of its own only (the toolkit reads
    // the events of its own).
    IdleAlarm *alarm() override { return _alarm.get(); }

    static constexpr std::chrono::milliseconds kLatestRead{450};

private:
    struct Connection;
    X11IdleSource(std::shared_ptr<Connection> connection, std::unique_ptr<X11IdleAlarm> alarm);
    static std::unique_ptr<X11IdleSource> bind(xcb_connection_t *connection, bool owned, int screen, QString *reason);

    std::shared_ptr<Connection> _connection;
    std::unique_ptr<X11IdleAlarm> _alarm; // ends before the connection
};

} // namespace lumivanta
