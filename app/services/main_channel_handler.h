#pragma once
// The main runtime's handler of the channel "main": break overlays register for timer updates and
// end a break, reminder popups report a completed reminder, and four more methods trigger the
// break and snooze actions. Every reply carries no value; bad arguments fail the call.
#include "platform/channels/method_channel.h"

#include <functional>

namespace lumivanta {

class NavigationService;
class TimerService;
class WindowControl;

struct MainChannelDeps
{
    // Looked up at each call, so installing the handler creates no service.
    std::function<TimerService &()> timer;
    std::function<WindowControl &()> windows;
    std::function<NavigationService &()> navigation;
    // The reminders' completion of a reminder by id; "reminder_done" does nothing more while empty.
    std::function<QCoro::Task<>(QString id)> markReminderDone;
};

QCoro::Task<QCborValue> handleMainChannelCall(MainChannelDeps deps, MethodCall call);

// The handler to install on the channel "main".
MethodChannel::CallHandler mainChannelHandler(MainChannelDeps deps);

} // namespace lumivanta
