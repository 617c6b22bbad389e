// Holds and working hours of TimerService.
#include "app/timer/timer_service.h"

#include "app/services/navigation_service.h"
#include "app/services/system_idle_service.h"
#include "app/services/window_control.h"
#include "app/settings/settings_service.h"
#include "app/timer/timer_store.h"
#include "app/timer/working_hours.h"
#include "app/utils/app_log.h"
#include "core/clock.h"
#include "core/detach.h"
#include "core/errors.h"

#include <algorithm>
#include <utility>

namespace lumivanta {

namespace {
const QString kHold = QStringLiteral("hold");
// The longest single arming of the hold timer; a later end is reached in several steps.
constexpr std::int64_t kHoldStepMs = 60 * 60 * 1000;
// A hold the user ends sooner than this is deleted instead of stored as ended.
constexpr std::int64_t kUserEndedDeleteMs = 60 * 1000;

QString logTime(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

void logHoldFailure(const QString &message)
{
    AppLog::error(kHold, message, errorText(std::current_exception()), currentStack());
}
} // namespace

QCoro::Task<> TimerService::putOnHold(QDateTime until)
{
    ++_pendingHolds;
    return _serial.run([this, until] { return _putOnHold(until); });
}

QCoro::Task<> TimerService::_putOnHold(QDateTime until)
{
    --_pendingHolds;
    co_await _leaveHold(_now(), false);
    co_await _enterHold(std::move(until), HoldReason::manual);
}

QCoro::Task<> TimerService::suspend(std::chrono::seconds duration)
{
    return putOnHold(clock().now().addSecs(duration.count()));
}

QCoro::Task<> TimerService::_enterHold(QDateTime until, HoldReason reason)
{
    const TimerState kind = timerState.value()->kind();
    const bool breakPageShowing = kind == TimerState::breaking || showSnoozePrompt.value();

    if (kind == TimerState::focusing || kind == TimerState::breaking) {
        co_await _reset();
    } else {
        co_await _closeAbsence();
        tickTimer.reset();
        _idle.stopMonitoring();
        _setState(TimerInitial::instance());
    }

    // The hold is in force before anything is awaited: one hold at a time, its reason and row
    // always agree.
    const QDateTime now = _now();
    holdReason = reason;
    suspendedUntil = until;
    if (reason == HoldReason::manual)
        holdStartedAt = now;
    _armHoldTimer(until);
    AppLog::info(kHold, QStringLiteral("on hold (%1) until %2").arg(holdReasonName(reason), logTime(until)));
    detach(_windows.updateTrayMenu());

    if (reason == HoldReason::manual) {
        try {
            const std::int64_t id = co_await _store.startOnHold(now, until);
            holdId = id;
        } catch (...) {
            logHoldFailure(QStringLiteral("recording the hold failed"));
        }
    }
    if (breakPageShowing) {
        co_await _navigation.navigateToTimer();
        detach(_windows.notifySubWindowsToHide());
        co_await _windows.hideWindow();
    }
}

QCoro::Task<> TimerService::_leaveHold(std::optional<QDateTime> at, bool userEnded)
{
    if (!isOnHold())
        co_return;
    const QDateTime when = at.value_or(_now());
    const std::optional<HoldReason> reason = holdReason.value();

    holdTimer.reset();
    suspendedUntil = std::nullopt;
    holdReason = std::nullopt;
    if (reason == HoldReason::schedule && userEnded)
        scheduleOverrideUntil = _settings.workingHours().nextStart(when);

    const std::optional<std::int64_t> id = std::exchange(holdId, std::nullopt);
    const std::optional<QDateTime> startedAt = std::exchange(holdStartedAt, std::nullopt);
    if (id) {
        try {
            if (userEnded && startedAt && startedAt->msecsTo(when) < kUserEndedDeleteMs)
                co_await _store.deleteOnHold(*id);
            else
                co_await _store.endOnHold(*id, when);
        } catch (...) {
            logHoldFailure(QStringLiteral("closing the hold failed"));
        }
    }
    detach(_windows.updateTrayMenu());
}

void TimerService::_armHoldTimer(QDateTime until)
{
    // An end 2.5 h away is reached in steps of 1 h, 1 h and 30 min; one already past gives 0.
    const std::int64_t left = std::max<std::int64_t>(0, clock().now().msecsTo(until));
    holdTimer = _timers.singleShot(std::chrono::milliseconds(std::min(left, kHoldStepMs)), [this] { _onHoldTimer(); });
}

void TimerService::_onHoldTimer()
{
    const std::optional<QDateTime> until = suspendedUntil.value();
    if (!until)
        return;
    // A step of the clock is taken up by the transitions; here the wall clock is only read.
    if (clock().now() < *until)
        _armHoldTimer(*until);
    else
        _serialize([this] { return _handleSuspensionExpired(); });
}

QCoro::Task<> TimerService::_handleSuspensionExpired()
{
    // The hold may have been left or replaced while this waited its turn.
    const std::optional<QDateTime> until = suspendedUntil.value();
    if (!until || _now() < *until)
        co_return;
    const std::optional<HoldReason> reason = holdReason.value();
    co_await _leaveHold(until, false);
    const bool heldBySchedule = co_await _applyWorkingHours();
    if (heldBySchedule)
        co_return;
    if (reason == HoldReason::schedule && !_settings.autostartEnabled())
        co_return;
    co_await _startFocus(std::nullopt);
}

QCoro::Task<> TimerService::resumeFromSuspension()
{
    return _serial.run([this] { return _resumeFromSuspension(); });
}

QCoro::Task<> TimerService::_resumeFromSuspension()
{
    co_await _leaveHold(std::nullopt, true);
    AppLog::info(kHold, QStringLiteral("hold ended (autostart: true)"));
    co_await _startFocus(std::nullopt);
    detach(_windows.updateTrayMenu());
}

QCoro::Task<bool> TimerService::applyWorkingHours()
{
    return _serial.run<bool>([this] { return _applyWorkingHours(); });
}

QCoro::Task<bool> TimerService::_applyWorkingHours()
{
    const WorkingHours hours = _settings.workingHours();
    const QDateTime now = _now();
    const std::optional<HoldReason> reason = holdReason.value();

    if (!hours.enabled) {
        scheduleOverrideUntil = std::nullopt;
        if (reason == HoldReason::schedule)
            co_await _leaveHold();
        co_return false;
    }
    if (scheduleOverrideUntil) {
        if (now < *scheduleOverrideUntil)
            co_return false;
        scheduleOverrideUntil = std::nullopt;
    }
    if (hours.isWithin(now)) {
        if (reason == HoldReason::schedule) {
            co_await _leaveHold();
            if (_settings.autostartEnabled())
                co_await _startFocus(std::nullopt);
        }
        co_return false;
    }
    if (!reason) {
        if (const std::optional<QDateTime> next = hours.nextStart(now)) {
            co_await _enterHold(*next, HoldReason::schedule);
            co_return true;
        }
    }
    co_return false;
}

QCoro::Task<> TimerService::_checkSchedule()
{
    const std::optional<QDateTime> until = suspendedUntil.value();
    if (until && *until <= _now()) {
        co_await _handleSuspensionExpired();
        co_return;
    }
    co_await _applyWorkingHours();
}

QCoro::Task<bool> TimerService::restoreHold()
{
    return _serial.run<bool>([this] { return _restoreHold(); });
}

QCoro::Task<bool> TimerService::_restoreHold()
{
    const QDateTime now = _now();
    std::optional<OnHold> active;
    try {
        active = co_await _store.getActiveOnHold(now);
    } catch (...) {
        logHoldFailure(QStringLiteral("restoring the hold failed"));
    }
    if (active) {
        holdId = active->id;
        holdStartedAt = active->startTime;
        holdReason = HoldReason::manual;
        suspendedUntil = active->plannedUntil;
        _armHoldTimer(active->plannedUntil);
        detach(_windows.updateTrayMenu());
        AppLog::info(kHold, QStringLiteral("hold restored until %1").arg(logTime(active->plannedUntil)));
        co_return true;
    }
    co_return co_await _applyWorkingHours();
}

QCoro::Task<> TimerService::autostartIfEnabled()
{
    const bool held = co_await restoreHold();
    // The state is checked after the await, since a period may have begun in the meantime.
    if (!held && _settings.autostartEnabled() && timerState.value()->kind() == TimerState::none)
        detach(startFocus());
}

} // namespace lumivanta
