#pragma once
// Timers that logic is handed instead of owning a QTimer: tests install a source that moves a fake
// clock and fires what falls due.
#include <chrono>
#include <functional>
#include <memory>

namespace lumivanta {

// A running timer; destroying it stops it (also from inside its own callback).
class ScheduledTimer
{
public:
    virtual ~ScheduledTimer() = default;
};

class TimerSource
{
public:
    virtual ~TimerSource() = default;
    // Fires every `interval` until destroyed.
    virtual std::unique_ptr<ScheduledTimer> periodic(std::chrono::milliseconds interval, std::function<void()> onFire) = 0;
    // Fires once after `delay` (a negative delay fires at the next turn of the event loop).
    virtual std::unique_ptr<ScheduledTimer> singleShot(std::chrono::milliseconds delay, std::function<void()> onFire) = 0;
};

// QTimer on the calling thread's event loop; periodic timers are coarse, one-shots precise. A
// periodic timer of whole seconds fires on whole seconds of the monotonic clock, the first time
// at the one nearest to an interval from now.
// Delays beyond what a QTimer holds are cut to its limit: callers that need more re-arm.
TimerSource &qtTimers();

} // namespace lumivanta
