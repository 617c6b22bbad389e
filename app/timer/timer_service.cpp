/*
 * Runs the cycle of focus periods and breaks as a state machine held in timerState, with a stored
 * row for each period when the insert succeeds. Operations that change the state queue on one
 * serial executor, so each starts only after the one before it has finished, awaits included. Code
 * already inside a transition calls the underscored methods directly, because awaiting a newly
 * queued operation there would wait for itself. Ticks recompute the seconds left from the period's
 * start, show the prompt near the end of focus and move the cycle on at zero.
 */
#include "app/timer/timer_service.h"

#include "app/services/navigation_service.h"
#include "app/services/notification_service.h"
#include "app/services/system_idle_service.h"
#include "app/services/window_control.h"
#include "app/settings/preference_keys.h"
#include "app/settings/settings_service.h"
#include "app/timer/timer_store.h"
#include "app/utils/app_log.h"
#include "core/clock.h"
#include "core/console.h"
#include "core/detach.h"
#include "core/errors.h"

#include <algorithm>

namespace lumivanta {

namespace {
const QString kTimer = QStringLiteral("timer");
// Shorter than a second, so a new second is noticed soon after it begins and a left-out tick is
// quickly made up for.
constexpr std::chrono::milliseconds kTickInterval{400};
constexpr std::chrono::seconds kHousekeepingInterval{30};
// Focus seconds left at which the snooze prompt appears. _tickChangesNothing uses the same limit,
// so that ticks in this span get the full update.
constexpr std::int64_t kPromptSeconds = 10;

struct PeriodSeconds
{
    std::int64_t remaining = 0;
    std::int64_t planned = 0;
};

// The remaining and planned seconds of a focus period or break; zero in the other states.
PeriodSeconds periodSeconds(const TimerStatePtr &state)
{
    if (const auto *f = stateAs<TimerFocusing>(state))
        return {f->remaining, f->plannedDurationSeconds};
    if (const auto *b = stateAs<TimerBreaking>(state))
        return {b->remaining, b->plannedDurationSeconds};
    return {};
}

// Limits the value to the range of int before the cast, so an extreme duration stays at the limit
// instead of changing its sign.
int cellSeconds(std::int64_t seconds) { return int(std::clamp<std::int64_t>(seconds, INT_MIN, INT_MAX)); }

// Call it only inside a catch block: it takes the message from the exception being handled.
void logFailure(const QString &category, const QString &message)
{
    AppLog::error(category, message, errorText(std::current_exception()), currentStack());
}
} // namespace

// The pointers dereferenced here must not be null, and their objects must outlive the service.
// Members are initialised in the order of their declaration, so _deps has to be declared before
// the references that read from it.
TimerService::TimerService(Deps deps)
    : _deps(std::move(deps)), _store(*_deps.store), _settings(*_deps.settings), _idle(*_deps.idle),
      _windows(*_deps.windows), _navigation(*_deps.navigation), _notifications(*_deps.notifications),
      _timers(*_deps.timers)
{
    consoleLine(QStringLiteral("TimerService created: %1").arg(reinterpret_cast<quintptr>(this), 0, 16));

    // These cells are computed from timerState and the hold and prompt cells, so transitions set
    // only the sources and never write the derived values.
    _state._cell.setBinding([this] { return timerState.value()->kind(); });
    _remainingTime._cell.setBinding([this] { return cellSeconds(periodSeconds(timerState.value()).remaining); });
    _totalSeconds._cell.setBinding([this] { return cellSeconds(periodSeconds(timerState.value()).planned); });
    _showSnoozePromptSignal._cell.setBinding([this] { return showSnoozePrompt.value(); });
    _suspendedUntilSignal._cell.setBinding([this] { return suspendedUntil.value(); });
    _holdReasonSignal._cell.setBinding([this] { return holdReason.value(); });

    _disposeTransitionLog = timerState.addNotifier([this] { _logTransition(); });
    // Logs the state at creation as well, with "start" as the label it came from.
    _logTransition();

    _initializeIdleDetection();
    // The repair is the first transition: nothing of this run starts before it.
    _serialize([this] { return _cleanupOnStartup(); });
    _startPeriodicTimestampSaving();
    _workingHoursTimer = _timers.periodic(kHousekeepingInterval, [this] { _serialize([this] { return _checkSchedule(); }); });
}

TimerService::~TimerService()
{
    // The idle service is not owned here and may live on, so its callbacks are cleared before this
    // object goes.
    _idle.onIdleDetected = nullptr;
    _idle.onActiveDetected = nullptr;
}

// For callers that do not wait for the result. With nothing queued, the transition starts inside
// this call and runs to its first suspension before returning.
void TimerService::_serialize(std::function<QCoro::Task<>()> transition) { detach(_serial.run(std::move(transition))); }

QCoro::Task<> TimerService::_cleanupOnStartup()
{
    try {
        co_await _store.cleanupIncompleteSessionsOnStartup();
    } catch (...) {
        // A failed repair is logged and ends here; the operations queued behind it still run.
        logFailure(kTimer, QStringLiteral("startup cleanup failed"));
    }
}

void TimerService::_startPeriodicTimestampSaving()
{
    // Saving does not take a turn in the queue, as it neither reads nor changes the timer's state
    // here.
    _timestampTimer = _timers.periodic(kHousekeepingInterval, [this] { detach(_store.saveLastActiveTime()); });
}

// --- The cycle ---

QCoro::Task<> TimerService::startFocus(std::optional<std::chrono::seconds> duration)
{
    return _serial.run([this, duration] { return _startFocus(duration); });
}

QCoro::Task<> TimerService::_startFocus(std::optional<std::chrono::seconds> duration)
{
    // Checked when the operation's turn comes, not when it was asked for: of two starts queued
    // together, the second finds focus running and does nothing.
    const TimerState kind = timerState.value()->kind();
    if (kind == TimerState::focusing || kind == TimerState::breaking)
        co_return;

    co_await _leaveHold(std::nullopt, true);
    co_await _closeAbsence();

    const std::int64_t planned = duration ? duration->count() : focusDurationSeconds();
    // Read after the awaits above, so the time they take is not counted as focus. The insert below
    // comes after it and does count.
    const QDateTime start = _now();
    std::int64_t id = kNoRow;
    try {
        id = co_await _store.insertFocusSession(FocusSessionsCompanion::insert(start, planned));
        AppLog::info(kTimer, QStringLiteral("focus session %1 started, %2s").arg(id).arg(planned));
    } catch (...) {
        // The period runs without its row: storage never stops the cycle.
        _reportFailedWrite(kTimer, QStringLiteral("starting a focus session failed"), std::current_exception());
    }

    // Set only after the insert has ended, so the state carries the row's id from the beginning,
    // or kNoRow if the insert failed.
    _setState(std::make_shared<const TimerFocusing>(id, start, planned, planned, 0));
    promptShown = false;
    showSnoozePrompt = false;
    if (_settings.idleDetectionEnabled())
        _idle.startMonitoring();
    detach(_windows.notifySubWindowsToHide());
    _startTimer();
}

void TimerService::_startTimer()
{
    // Assigning replaces the earlier ticker, so starting again does not leave two of them running.
    tickTimer = _timers.periodic(kTickInterval, [this] { _onTick(); });
}

void TimerService::_onTick()
{
    // A tick that finds a transition under way is left out: the next one recomputes from the clock.
    if (_serial.busy())
        return;
    // Most ticks fall within the same second: they need no transition of their own.
    if (_tickChangesNothing(_nowMs())) {
        // The tray menu is refreshed on quiet ticks too; the full update does it for the others.
        detach(_windows.updateTrayMenu());
        return;
    }
    _serialize([this] { return _updateRemainingTime(); });
}

// Uses the same formulas as _updateRemainingTime and must change together with it. With 1500 s
// planned, 300 s of snooze and 1200 s elapsed, 600 s are left: if the state already says 600, the
// tick is quiet. The last ten seconds of focus are never quiet, because the overlays are sent the
// countdown on each of those ticks.
bool TimerService::_tickChangesNothing(std::int64_t nowMs) const
{
    const TimerStatePtr state = timerState.value();
    if (const auto *focus = stateAs<TimerFocusing>(state)) {
        const std::int64_t r = focus->plannedDurationSeconds + focus->snoozeSeconds - elapsedSeconds(focus->startMs, nowMs);
        return r == focus->remaining && r > kPromptSeconds;
    }
    if (const auto *pause = stateAs<TimerBreaking>(state)) {
        const std::int64_t r = pause->plannedDurationSeconds - elapsedSeconds(pause->startMs, nowMs);
        return r == pause->remaining && r >= 1;
    }
    // Without a running period there is nothing to count down.
    return true;
}

QCoro::Task<> TimerService::_updateRemainingTime()
{
    detach(_windows.updateTrayMenu());
    const std::int64_t now = _nowMs();
    // This copy keeps the state object alive: _setState replaces the current one while the
    // pointers below still point into it.
    const TimerStatePtr state = timerState.value();

    if (const auto *focus = stateAs<TimerFocusing>(state)) {
        // Worked out from the start instead of counted down, so missed ticks cause no drift: after
        // a gap of 65 s the value drops by 65 at once.
        const std::int64_t r = focus->plannedDurationSeconds + focus->snoozeSeconds - elapsedSeconds(focus->startMs, now);
        // If late ticks jump over this span, say from 12 s left to -3, the prompt is not shown and
        // the break starts directly.
        if (r > 0 && r <= kPromptSeconds) {
            // The flag limits the navigation and the window to once per countdown, while the
            // message below goes out on each tick in the span.
            if (!promptShown) {
                promptShown = true;
                showSnoozePrompt = true;
                AppLog::info(kTimer, QStringLiteral("break in %1s, showing the snooze prompt").arg(r));
                detach(_navigation.navigateToBreak());
                detach(_windows.showWindowSnooze());
            }
            detach(ipcSnooze(int(r)));
        }
        if (r < 1) {
            co_await _handleTimerComplete();
        } else if (r != focus->remaining) {
            _setState(focus->copyWith(r));
            if (_deps.onFocusSecondTick)
                _deps.onFocusSecondTick(cellSeconds(r));
        }
    } else if (const auto *pause = stateAs<TimerBreaking>(state)) {
        const std::int64_t r = pause->plannedDurationSeconds - elapsedSeconds(pause->startMs, now);
        if (r < 1) {
            co_await _handleTimerComplete();
        } else if (r != pause->remaining) {
            _setState(pause->copyWith(r));
            detach(ipcUpdateRemainingTime());
        }
    }
}

QCoro::Task<> TimerService::_handleTimerComplete()
{
    // Stops the ticker first, as the steps below await and the period is already over.
    tickTimer.reset();
    promptShown = false;
    consoleLine(QStringLiteral("⏰ Timer complete, clearing break notification"));
    detach(_notifications.clearNotification());

    const TimerStatePtr state = timerState.value();
    if (stateAs<TimerFocusing>(state)) {
        AppLog::info(kTimer, QStringLiteral("focus session complete"));
        co_await _takeBreak();
    } else if (const auto *pause = stateAs<TimerBreaking>(state)) {
        AppLog::info(kTimer, QStringLiteral("break complete"));
        co_await _completeBreakRow(pause->sessionId, _boundedBreakSeconds(*pause, _now()), std::nullopt);
        // Must come before _startFocus, which returns without effect while the state is still a
        // break.
        _setState(TimerInitial::instance());
        showSnoozePrompt = false;
        detach(_windows.notifySubWindowsToHide());
        co_await _windows.hideWindow();
        co_await _windows.minimizeWindow();
        co_await _windows.restoreMainWindowView();
        co_await _navigation.navigateToTimer();
        // A hold asked for meanwhile comes next: starting now would only end it at once.
        if (_pendingHolds > 0)
            co_return;
        // The next focus period follows on its own, with the length from the settings.
        co_await _startFocus(std::nullopt);
    }
}

QCoro::Task<> TimerService::takeBreak()
{
    return _serial.run([this] { return _takeBreak(); });
}

QCoro::Task<> TimerService::_takeBreak()
{
    // A share of its own keeps the focus state valid across the awaits and after _setState has
    // replaced it.
    const auto focus = stateShared<TimerFocusing>(timerState.value());
    if (!focus)
        co_return;

    const QDateTime end = _now();
    co_await _completeFocusRow(focus->sessionId, end, _boundedFocusSeconds(*focus, end), false, std::nullopt);

    tickTimer.reset();
    // Counted before the choice below, so the period just ended is included: with an interval of
    // 4, the breaks after periods 4, 8 and 12 are long. An interval of zero or less gives short
    // breaks and keeps the modulo from dividing by zero.
    completedFocusCount += 1;
    const int interval = _longBreakInterval();
    const bool isLong = _settings.longBreakEnabled() && interval > 0 && completedFocusCount > 0
                        && completedFocusCount % interval == 0;
    const std::int64_t planned =
        (isLong ? _minutesSetting(prefs::longBreakDurationMinutes.key, _settings.longBreakDurationMinutes())
                : _minutesSetting(prefs::breakDurationMinutes.key, _settings.breakDurationMinutes()))
        * 60;
    // Taken anew instead of reusing `end`, so the time spent closing the focus row does not
    // shorten the break.
    const QDateTime start = _now();

    BreakSessionsCompanion row = BreakSessionsCompanion::insert(start, planned);
    // Without a stored focus row there is nothing to link to, and the column stays unset.
    if (focus->sessionId != kNoRow)
        row.focusSessionId = std::optional<std::int64_t>(focus->sessionId);
    row.breakType = isLong ? QStringLiteral("long") : QStringLiteral("short");
    row.isLongBreak = isLong;
    std::int64_t id = kNoRow;
    try {
        id = co_await _store.insertBreakSession(std::move(row));
    } catch (...) {
        // The break runs without its row: storage never stops the cycle.
        _reportFailedWrite(kTimer, QStringLiteral("starting the break after focus failed"), std::current_exception());
    }

    _setState(std::make_shared<const TimerBreaking>(id, start, planned, planned));
    promptShown = false;
    showSnoozePrompt = false;
    co_await _navigation.navigateToBreak();
    // Must follow _setState: the message is built from the current state and has to describe the
    // break, not the focus period before it.
    detach(ipcUpdateRemainingTime());
    // Idle detection is off during a break; the next focus start turns it on again if the setting
    // allows.
    _idle.stopMonitoring();
    _startTimer();
    detach(_windows.notifySubWindowsToShow());
    detach(_windows.showWindowBreak());
}

void TimerService::snooze(std::optional<int> minutesToAdd)
{
    _serialize([this, minutesToAdd] { return _snooze(minutesToAdd); });
}

QCoro::Task<> TimerService::_snooze(std::optional<int> minutesToAdd)
{
    const int m = minutesToAdd.value_or(_settings.snoozeMinutes());
    const std::int64_t c = _minutesSetting(prefs::snoozeMinutes.key, m) * 60;
    const TimerStatePtr state = timerState.value();
    const QDateTime now = _now();

    if (const auto *focus = stateAs<TimerFocusing>(state)) {
        if (focus->sessionId != kNoRow)
            detach(_store.incrementFocusSessionSnoozeCount(focus->sessionId));
        const std::int64_t elapsed = elapsedSeconds(focus->startTime, now);
        // Sets the time left to c instead of adding to it, and picks the snooze seconds that make
        // the tick formula agree. With 1500 s planned, 1492 s elapsed and c = 300, the snooze is
        // 292, and 1500 + 292 - 1492 = 300. Snoozing again replaces the earlier amount, since the
        // whole elapsed time is included.
        _setState(focus->copyWith(c, std::nullopt, c + elapsed - focus->plannedDurationSeconds));
        _restartFocusCountdown();
        AppLog::info(kTimer, QStringLiteral("break snoozed by %1 min").arg(m));
    } else if (const auto *pause = stateAs<TimerBreaking>(state)) {
        const std::int64_t elapsed = elapsedSeconds(pause->startTime, now);
        // A break has no snooze part, so its planned length changes instead: 40 s in, with c =
        // 300, it becomes 340 and 300 s are left. The ticker just runs on.
        _setState(std::make_shared<const TimerBreaking>(pause->sessionId, pause->startTime, c + elapsed, c));
        AppLog::info(kTimer, QStringLiteral("break extended by %1 min").arg(m));
    }
    co_return;
}

// Call it after the new state is set. Clearing promptShown lets the prompt appear again at the end
// of the extended countdown.
void TimerService::_restartFocusCountdown()
{
    promptShown = false;
    showSnoozePrompt = false;
    detach(_notifications.clearNotification());
    _startTimer();
    if (_settings.idleDetectionEnabled())
        _idle.startMonitoring();
}

void TimerService::skipUpcomingBreak()
{
    _serialize([this] { return _skipUpcomingBreak(); });
}

// Extends the running session by a full focus period instead of starting a new one: the id and
// start stay, and completedFocusCount does not rise.
QCoro::Task<> TimerService::_skipUpcomingBreak()
{
    const auto focus = stateShared<TimerFocusing>(timerState.value());
    if (!focus)
        co_return;
    tickTimer.reset();
    if (focus->sessionId != kNoRow)
        detach(_store.incrementFocusSessionSkipBreakCount(focus->sessionId));
    const std::int64_t f = focusDurationSeconds();
    const std::int64_t elapsed = elapsedSeconds(focus->startTime, _now());
    // The planned length is chosen so that the tick formula gives f. With f = 1500, 1795 s elapsed
    // and 300 s of snooze it becomes 2995, and 2995 + 300 - 1795 = 1500.
    _setState(focus->copyWith(f, f + elapsed - focus->snoozeSeconds));
    detach(_windows.notifySubWindowsToHide());
    _restartFocusCountdown();
    AppLog::info(kTimer, QStringLiteral("upcoming break skipped"));
}

void TimerService::skipBreak()
{
    _serialize([this] { return _skipBreak(); });
}

// Unlike a break that runs out, a skipped one leaves the timer ready and starts no focus period.
// The focus period before it was already counted when the break began.
QCoro::Task<> TimerService::_skipBreak()
{
    const auto pause = stateShared<TimerBreaking>(timerState.value());
    if (!pause)
        co_return;
    tickTimer.reset();
    if (pause->sessionId != kNoRow)
        detach(_store.skipBreakSession(_boundedBreakSeconds(*pause, _now()), pause->sessionId));
    _setState(TimerInitial::instance());
    showSnoozePrompt = false;
    AppLog::info(kTimer, QStringLiteral("break skipped"));
}

void TimerService::reset()
{
    _serialize([this] { return _reset(); });
}

QCoro::Task<> TimerService::_reset()
{
    // The writes in this method for the timestamp and the running row are detached, so the timer
    // is back to ready without waiting for them.
    detach(_store.saveLastActiveTime());
    const TimerStatePtr state = timerState.value();
    const QDateTime now = _now();
    if (const auto *focus = stateAs<TimerFocusing>(state)) {
        // Ending with seconds left marks the session as interrupted; a countdown already at zero
        // does not.
        if (focus->sessionId != kNoRow)
            detach(_store.completeFocusSession(focus->sessionId, now, _boundedFocusSeconds(*focus, now),
                                               focus->remaining > 0));
    } else if (const auto *pause = stateAs<TimerBreaking>(state)) {
        if (pause->sessionId != kNoRow)
            detach(_store.completeBreakSessionById(pause->sessionId, _boundedBreakSeconds(*pause, now)));
    } else {
        co_await _closeAbsence();
    }
    _idle.stopMonitoring();
    tickTimer.reset();
    _setState(TimerInitial::instance());
    promptShown = false;
    showSnoozePrompt = false;
    detach(_notifications.clearNotification());
    AppLog::info(kTimer, QStringLiteral("reset"));
}

QCoro::Task<std::optional<FocusSession>> TimerService::_runningFocusRow()
{
    const TimerStatePtr state = timerState.value();
    const auto *focus = stateAs<TimerFocusing>(state);
    // No lookup is made without a focus period or its row, and both counts below are then 0.
    if (!focus || focus->sessionId == kNoRow)
        co_return std::nullopt;
    co_return co_await _store.getFocusSessionById(focus->sessionId);
}

QCoro::Task<int> TimerService::currentSnoozeCount()
{
    const std::optional<FocusSession> row = co_await _runningFocusRow();
    co_return row ? int(row->snoozeCount) : 0;
}

QCoro::Task<int> TimerService::currentSkipBreakCount()
{
    const std::optional<FocusSession> row = co_await _runningFocusRow();
    co_return row ? int(row->skipBreakCount) : 0;
}

// --- Break overlays ---

QCoro::Task<> TimerService::ipcUpdateRemainingTime()
{
    const TimerStatePtr state = timerState.value();
    const TimerState kind = state->kind();
    // Overlays are told about running periods only; in other states no message is sent.
    if (kind != TimerState::focusing && kind != TimerState::breaking)
        co_return;
    const PeriodSeconds seconds = periodSeconds(state);
    QCborMap argument;
    argument.insert(QStringLiteral("remainingSeconds"), qint64(seconds.remaining));
    argument.insert(QStringLiteral("totalSeconds"), qint64(seconds.planned));
    argument.insert(QStringLiteral("type"), kind == TimerState::breaking ? QStringLiteral("break") : QStringLiteral("focus"));
    co_await _sendToOverlays(QStringLiteral("timer_update"), std::move(argument));
}

// Reads both counts from the stored session on each call, so the permissions follow the latest
// skips and snoozes. A session without a row is judged with counts of 0.
QCoro::Task<> TimerService::ipcSnooze(int remainingSeconds)
{
    const int skips = co_await currentSkipBreakCount();
    const int snoozes = co_await currentSnoozeCount();
    QCborMap argument;
    argument.insert(QStringLiteral("remainingSeconds"), remainingSeconds);
    argument.insert(QStringLiteral("canSkip"), _settings.canSkipBreak(skips));
    argument.insert(QStringLiteral("canSnooze"), _settings.canSnoozeBreak(snoozes));
    argument.insert(QStringLiteral("snoozeCustomValue"), _settings.snoozeMinutes());
    co_await _sendToOverlays(QStringLiteral("snooze"), std::move(argument));
}

// Takes its arguments by value because it may still be suspended after the caller's variables are
// gone. A failure is printed to the console and goes no further.
QCoro::Task<> TimerService::_sendToOverlays(QString method, QCborMap argument)
{
    const QList<int> ids = _windows.overlayMonitorIds();
    try {
        for (const int id : ids)
            co_await _windows.invokeWindowChannel(QStringLiteral("sub_window_%1").arg(id), method, QCborValue(argument));
    } catch (...) {
        consoleLine(QStringLiteral("🪟  invoke Error in timerservice ") + errorText(std::current_exception()));
    }
}

// --- The transition log ---

QString TimerService::_transitionLabel() const
{
    const TimerStatePtr state = timerState.value();
    if (const auto *focus = stateAs<TimerFocusing>(state))
        return QStringLiteral("focusing (session %1)").arg(focus->sessionId);
    if (const auto *pause = stateAs<TimerBreaking>(state))
        return QStringLiteral("break (session %1)").arg(pause->sessionId);
    if (stateAs<TimerIdle>(state))
        return QStringLiteral("idle");
    return suspendedUntil.value() ? QStringLiteral("on hold") : QStringLiteral("ready");
}

void TimerService::_logTransition()
{
    // The label follows from the kind, the row and, when nothing runs, the hold: most changes
    // (the seconds left) leave it as it was.
    const TimerStatePtr state = timerState.value();
    const auto *focus = stateAs<TimerFocusing>(state);
    const auto *pause = stateAs<TimerBreaking>(state);
    // The id is 0 when neither focus nor break runs, so the hold flag alone tells "ready" from "on
    // hold" there.
    const LabelKey key{state->kind(), focus ? focus->sessionId : pause ? pause->sessionId : 0, suspendedUntil.value().has_value()};
    if (lastLoggedLabel && key == _lastLabelKey)
        return;
    _lastLabelKey = key;
    const QString label = _transitionLabel();
    // Still needed after the key check: a hold set during focus changes the key but not the label,
    // and would otherwise log a change from a label to itself.
    if (lastLoggedLabel == label)
        return;
    AppLog::info(kTimer, QStringLiteral("%1 -> %2").arg(lastLoggedLabel.value_or(QStringLiteral("start")), label));
    lastLoggedLabel = label;
}

} // namespace lumivanta
