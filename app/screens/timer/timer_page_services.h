#pragma once
// The services the timer page and the status banner act through.
namespace lumivanta {

class DatabaseService;
class NavigationService;
class TimerService;
class WindowControl;

struct TimerPageServices
{
    TimerService *timer = nullptr;
    NavigationService *navigation = nullptr;
    DatabaseService *database = nullptr;
    // The break overlays on the other displays.
    WindowControl *windows = nullptr;
};

} // namespace lumivanta
