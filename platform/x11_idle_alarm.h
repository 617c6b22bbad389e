#pragma once
// Idle time crossings from an alarm on the X server's SYNC counter IDLETIME.
#include "platform/idle_source.h"

#include <cstdint>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

namespace lumivanta {

class X11IdleAlarm final : public IdleAlarm
{
public:
    // On a connection of this process that nobody else reads events from; none when the server
    // has no SYNC extension or no IDLETIME counter.
    static std::unique_ptr<X11IdleAlarm> create(xcb_connection_t *connection);

    ~X11IdleAlarm() override;
    X11IdleAlarm(const X11IdleAlarm &) = delete;
    X11IdleAlarm &operator=(const X11IdleAlarm &) = delete;

    void arm(std::int64_t levelMs, Crossing crossing) override;
    void disarm() override;

private:
    X11IdleAlarm(xcb_connection_t *connection, std::uint32_t counter, std::uint8_t firstEvent);
    void readEvents();
    void readQueuedEvents(); // on the next turn of the loop
    void destroyAlarm(); // without sending it yet

    xcb_connection_t *_c;
    std::uint32_t _counter;
    std::uint8_t _alarmNotify;
    // The armed alarm; each arming creates a new one, so that a notice of an earlier one is told apart.
    std::uint32_t _alarm = 0;
    bool _waiting = false;
    std::unique_ptr<QSocketNotifier> _events;
};

} // namespace lumivanta
