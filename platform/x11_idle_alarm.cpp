#include "platform/x11_idle_alarm.h"

#include <QSocketNotifier>
#include <cstdlib>
#include <cstring>
#include <xcb/sync.h>
#include <xcb/xcb.h>

namespace lumivanta {

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The id of the system counter IDLETIME, or 0. The list is read by hand: libxcb's iterator
// misplaces the names, which follow a 14-byte head and are padded to four bytes.
std::uint32_t idleTimeCounter(xcb_connection_t *c)
{
    const Reply<xcb_sync_list_system_counters_reply_t> list(
        xcb_sync_list_system_counters_reply(c, xcb_sync_list_system_counters(c), nullptr));
    if (!list)
        return 0;
    constexpr std::size_t head = 14; // counter, resolution, name length
    const auto *entry = reinterpret_cast<const unsigned char *>(list.get() + 1);
    const unsigned char *end = entry + std::size_t(list->length) * 4;
    for (std::uint32_t i = 0; i < list->counters_len && entry + head <= end; ++i) {
        std::uint32_t counter;
        std::uint16_t nameLength;
        std::memcpy(&counter, entry, sizeof counter);
        std::memcpy(&nameLength, entry + 12, sizeof nameLength);
        const unsigned char *name = entry + head;
        if (name + nameLength > end)
            break;
        if (nameLength == 8 && std::memcmp(name, "IDLETIME", 8) == 0)
            return counter;
        entry += (head + nameLength + 3) & ~std::size_t(3);
    }
    return 0;
}

xcb_sync_int64_t syncValue(std::int64_t v)
{
    return {static_cast<std::int32_t>(v >> 32), static_cast<std::uint32_t>(v & 0xffffffffu)};
}

std::int64_t fromSyncValue(xcb_sync_int64_t v) { return (std::int64_t(v.hi) << 32) | v.lo; }

} // namespace

std::unique_ptr<X11IdleAlarm> X11IdleAlarm::create(xcb_connection_t *c)
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(c, &xcb_sync_id);
    if (!extension || !extension->present)
        return nullptr;
    const Reply<xcb_sync_initialize_reply_t> version(
        xcb_sync_initialize_reply(c, xcb_sync_initialize(c, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION), nullptr));
    if (!version)
        return nullptr;
    const std::uint32_t counter = idleTimeCounter(c);
    if (counter == 0)
        return nullptr;
    return std::unique_ptr<X11IdleAlarm>(new X11IdleAlarm(c, counter, extension->first_event));
}

X11IdleAlarm::X11IdleAlarm(xcb_connection_t *c, std::uint32_t counter, std::uint8_t firstEvent)
    : _c(c), _counter(counter), _alarmNotify(firstEvent + XCB_SYNC_ALARM_NOTIFY),
      _events(std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read))
{
    QObject::connect(_events.get(), &QSocketNotifier::activated, _events.get(), [this] { readEvents(); });
}

X11IdleAlarm::~X11IdleAlarm() { disarm(); }

void X11IdleAlarm::arm(std::int64_t levelMs, Crossing crossing)
{
    destroyAlarm();
    _alarm = xcb_generate_id(_c);
    xcb_sync_create_alarm_value_list_t values{};
    values.counter = _counter;
    values.valueType = XCB_SYNC_VALUETYPE_ABSOLUTE;
    // The server's comparisons are "at or above" and "at or below": below the level is at or below
    // one millisecond less.
    const bool reached = crossing == Crossing::reached;
    values.value = syncValue(reached ? levelMs : levelMs - 1);
    values.testType = reached ? XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON : XCB_SYNC_TESTTYPE_NEGATIVE_COMPARISON;
    values.delta = syncValue(0); // fires once, then rests until changed
    values.events = 1;
    xcb_sync_create_alarm_aux(_c, _alarm,
                              XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE | XCB_SYNC_CA_TEST_TYPE |
                                  XCB_SYNC_CA_DELTA | XCB_SYNC_CA_EVENTS,
                              &values);
    xcb_flush(_c);
    _waiting = true;
    readQueuedEvents();
}

void X11IdleAlarm::disarm()
{
    if (_alarm == 0)
        return;
    destroyAlarm();
    xcb_flush(_c);
    readQueuedEvents();
}

void X11IdleAlarm::readQueuedEvents()
{
    // A write can make libxcb read the socket into its own queue, where the notifier never sees it.
    QMetaObject::invokeMethod(_events.get(), [this] { readEvents(); }, Qt::QueuedConnection);
}

void X11IdleAlarm::destroyAlarm()
{
    _waiting = false;
    if (_alarm != 0)
        xcb_sync_destroy_alarm(_c, std::exchange(_alarm, 0));
}

void X11IdleAlarm::readEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(_c)) {
        const Reply<xcb_generic_event_t> owned(event);
        if ((event->response_type & 0x7f) != _alarmNotify)
            continue;
        const auto *notice = reinterpret_cast<const xcb_sync_alarm_notify_event_t *>(event);
        if (!_waiting || notice->alarm != _alarm || notice->state == XCB_SYNC_ALARMSTATE_DESTROYED)
            continue;
        _waiting = false; // the alarm has fired and rests until the next arming replaces it
        if (onCrossing)
            onCrossing(fromSyncValue(notice->counter_value));
    }
    if (xcb_connection_has_error(_c) && _events->isEnabled()) {
        _events->setEnabled(false);
        if (onLost)
            onLost();
    }
}

} // namespace lumivanta
