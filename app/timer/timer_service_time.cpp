// TimerService against the wall clock and the preferences: steps of the clock, the seconds a row
// may hold, writes that must not stop the cycle, and the lengths as used.
#include "app/timer/timer_service.h"

#include "app/services/system_idle_service.h"
#include "app/settings/preference_keys.h"
#include "app/settings/settings_service.h"
#include "app/timer/timer_store.h"
#include "app/utils/app_log.h"
#include "core/clock.h"
#include "core/console.h"
#include "core/errors.h"

#include <algorithm>

namespace lumivanta {

namespace {
// Category under which this file's warnings and failed writes are logged.
const QString kTimer = QStringLiteral("timer");
// The longest period a length setting can ask for.
constexpr std::int64_t kLongestMinutes = 24 * 60;
} // namespace

// Reading the time can replace timerState as a side effect: after a backward step of the clock,
// _observeWall moves the start. Fetch the state after this call, because a pointer taken earlier
// still holds the old start.
QDateTime TimerService::_now()
{
    const QDateTime wall = clock().now();
    _observeWall(wall.toMSecsSinceEpoch());
    return wall;
}

std::int64_t TimerService::_nowMs()
{
    const std::int64_t wallMs = clock().unixMicros() / 1000;
    _observeWall(wallMs);
    return wallMs;
}

void TimerService::_observeWall(std::int64_t wallMs)
{
    // Only a reading below the previous one counts as a step; a forward jump is recorded and
    // shifts nothing. Example: last wall 100000 at monotonic 5000, now wall 40000 at monotonic
    // 6000. The wall should stand at 101000, so the period moves back by 61000 ms.
    const std::int64_t monotonic = clock().monotonicMs();
    if (_lastWallMs && wallMs < *_lastWallMs) {
        // Where the wall clock should stand by the monotonic time since the last reading.
        const std::int64_t expected = *_lastWallMs + std::max<std::int64_t>(0, monotonic - _lastMonotonicMs);
        _reanchor(expected - wallMs);
    }
    // Stored after a step too, so the next reading is compared with the corrected clock and the
    // same step is not applied twice.
    _lastWallMs = wallMs;
    _lastMonotonicMs = monotonic;
}

void TimerService::_reanchor(std::int64_t backMs)
{
    if (backMs <= 0)
        return;
    consoleLine(QStringLiteral("⏪ Wall clock went back by %1 ms, moving the running period with it").arg(backMs));
    const TimerStatePtr state = timerState.value();
    // The start moves by as much as the clock did, which leaves the elapsed time unchanged. The
    // public constructor is needed here, since copyWith would keep the old startTime and startMs.
    if (const auto *f = stateAs<TimerFocusing>(state)) {
        _setState(std::make_shared<const TimerFocusing>(f->sessionId, f->startTime.addMSecs(-backMs),
                                                        f->plannedDurationSeconds, f->remaining, f->snoozeSeconds));
    } else if (const auto *b = stateAs<TimerBreaking>(state)) {
        _setState(std::make_shared<const TimerBreaking>(b->sessionId, b->startTime.addMSecs(-backMs),
                                                        b->plannedDurationSeconds, b->remaining));
    } else if (const auto *i = stateAs<TimerIdle>(state)) {
        _setState(std::make_shared<const TimerIdle>(i->startTime.addMSecs(-backMs), i->previousBreakId, i->naturalBreakId));
    }
    // A hold has a planned end on the same wall clock. Its start and end move together to keep its
    // length, and the timer is armed again for the moved end.
    if (const std::optional<QDateTime> until = suspendedUntil.value()) {
        suspendedUntil = until->addMSecs(-backMs);
        if (holdStartedAt)
            holdStartedAt = holdStartedAt->addMSecs(-backMs);
        _armHoldTimer(*suspendedUntil.value());
    }
}

std::int64_t TimerService::_boundedFocusSeconds(const TimerFocusing &focusing, const QDateTime &at)
{
    // Example: 1500 planned plus 300 snoozed caps a 2400 s absence of ticks at 1800; a snooze of
    // -120 lowers the cap to 1380. A start later than `at` gives 0. The max keeps the upper bound
    // from falling below the lower one, which std::clamp requires.
    const std::int64_t capacity = std::max<std::int64_t>(0, focusing.plannedDurationSeconds + focusing.snoozeSeconds);
    return std::clamp<std::int64_t>(elapsedSeconds(focusing.startTime, at), 0, capacity);
}

std::int64_t TimerService::_boundedBreakSeconds(const TimerBreaking &breaking, const QDateTime &at)
{
    return std::clamp<std::int64_t>(elapsedSeconds(breaking.startTime, at), 0,
                                    std::max<std::int64_t>(0, breaking.plannedDurationSeconds));
}

void TimerService::_reportFailedWrite(const QString &category, const QString &message, std::exception_ptr error)
{
    // The log entry is written whether or not a reportError callback was supplied.
    const QString stack = currentStack();
    AppLog::error(category, message, errorText(error), stack);
    if (_deps.reportError)
        _deps.reportError(error, {{QStringLiteral("timer_write"), message}}, stack);
}

// The arguments are taken by value because the coroutine may suspend, and references could outlive
// the caller's objects. A failed write is reported and ends here, so the awaiting code carries on
// and gets no sign of the failure.
QCoro::Task<> TimerService::_completeFocusRow(std::int64_t id, QDateTime end, std::int64_t seconds, bool interrupted,
                                              std::optional<QString> notes)
{
    if (id == kNoRow)
        co_return;
    try {
        co_await _store.completeFocusSession(id, std::move(end), seconds, interrupted, std::move(notes));
    } catch (...) {
        _reportFailedWrite(kTimer, QStringLiteral("completing focus session %1 failed").arg(id), std::current_exception());
    }
}

// Same contract as _completeFocusRow: without a row nothing is written, and a failure is reported
// instead of thrown.
QCoro::Task<> TimerService::_completeBreakRow(std::int64_t id, std::int64_t seconds, std::optional<QString> notes)
{
    if (id == kNoRow)
        co_return;
    try {
        co_await _store.completeBreakSessionById(id, seconds, std::move(notes));
    } catch (...) {
        _reportFailedWrite(kTimer, QStringLiteral("completing break session %1 failed").arg(id), std::current_exception());
    }
}

// --- Settings as used ---

void TimerService::_warnOnce(const char *key, int value, const QString &message)
{
    const QString k = QString::fromLatin1(key);
    // The contains check matters for a value of 0, which a lookup of a missing key would also
    // return.
    if (_warnedValues.contains(k) && _warnedValues.value(k) == value)
        return;
    _warnedValues.insert(k, value);
    AppLog::warn(kTimer, message);
}

// Examples: 25 stays 25, 0 or -5 becomes 1, 2000 becomes 1440. A valid value clears the remembered
// warning, so the same bad value is reported again if it comes back later.
std::int64_t TimerService::_minutesSetting(const char *key, int minutes)
{
    if (minutes > 0 && minutes <= kLongestMinutes) {
        _warnedValues.remove(QString::fromLatin1(key));
        return minutes;
    }
    const std::int64_t used = minutes > 0 ? kLongestMinutes : 1;
    _warnOnce(key, minutes, QStringLiteral("%1 is %2, using %3 min").arg(QString::fromLatin1(key)).arg(minutes).arg(used));
    return used;
}

// A result of 0 means that no break is long, so callers must test for it before dividing by the
// interval.
int TimerService::_longBreakInterval()
{
    const int interval = _settings.longBreakInterval();
    const char *key = prefs::longBreakIntervalSessions.key;
    if (interval > 0) {
        _warnedValues.remove(QString::fromLatin1(key));
        return interval;
    }
    _warnOnce(key, interval,
              QStringLiteral("%1 is %2, no break is long").arg(QString::fromLatin1(key)).arg(interval));
    return 0;
}

// The bounded minutes give 60 to 86400 seconds, which fits an int; 25 minutes give 1500.
int TimerService::focusDurationSeconds()
{
    return int(_minutesSetting(prefs::focusDurationMinutes.key, _settings.focusDurationMinutes()) * 60);
}

} // namespace lumivanta
