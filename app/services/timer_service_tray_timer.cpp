/*
 * Translates between the timer service and the tray menu: a read copies the service's current
 * values into a plain snapshot, and the three actions are handed straight on as the service's own
 * tasks.
 */
#include "app/services/timer_service_tray_timer.h"

#include "app/timer/timer_service.h"

namespace lumivanta {

TrayTimerReading TimerServiceTrayTimer::read()
{
    TrayTimerReading r;
    r.holdUntil = _timer._suspendedUntilSignal.value();
    r.outsideWorkingHours = _timer._holdReasonSignal.value() == HoldReason::schedule;
    const TimerState state = _timer._state.value();
    // Every state but focusing and breaking becomes other, which the menu shows as ready unless a
    // hold is set.
    r.phase = state == TimerState::focusing   ? TrayTimerReading::Phase::focusing
              : state == TimerState::breaking ? TrayTimerReading::Phase::onBreak
                                              : TrayTimerReading::Phase::other;
    r.remainingSeconds = _timer._remainingTime.value();
    return r;
}

QCoro::Task<> TimerServiceTrayTimer::takeBreak() { return _timer.takeBreak(); }

QCoro::Task<> TimerServiceTrayTimer::suspend(std::chrono::seconds duration) { return _timer.suspend(duration); }

QCoro::Task<> TimerServiceTrayTimer::resumeFromSuspension() { return _timer.resumeFromSuspension(); }

} // namespace lumivanta
