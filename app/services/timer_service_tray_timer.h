/*
 * Lets the menu read and steer a timer service through the abstract tray timer interface, keeping
 * no timer state of its own.
 */
#pragma once
// The timer service behind the menu's seam.
#include "app/services/tray_menu.h"

namespace lumivanta {

class TimerService;

class TimerServiceTrayTimer final : public TrayTimer
{
public:
    explicit TimerServiceTrayTimer(TimerService &timer) : _timer(timer) {}

    TrayTimerReading read() override;
    QCoro::Task<> takeBreak() override;
    QCoro::Task<> suspend(std::chrono::seconds duration) override;
    QCoro::Task<> resumeFromSuspension() override;

private:
    // Borrowed: the service must outlive this adapter.
    TimerService &_timer;
};

} // namespace lumivanta
