// The idle side of TimerService: an absence cuts the running focus period or break short and is
// recorded as a natural break; the return completes it and starts a new focus period.
#include "app/timer/timer_service.h"

#include "app/services/navigation_service.h"
#include "app/services/system_idle_service.h"
#include "app/services/window_control.h"
#include "app/settings/settings_service.h"
#include "app/timer/timer_store.h"
#include "app/utils/app_log.h"
#include "core/console.h"
#include "core/detach.h"
#include "core/errors.h"

#include <algorithm>

namespace lumivanta {

namespace {
const QString kIdle = QStringLiteral("idle");
const QString kTimer = QStringLiteral("timer");
constexpr std::int64_t kShortestFocusSeconds = 60;
constexpr std::int64_t kShortestBreakSeconds = 30;

const QString kShortenedFocus = QStringLiteral("Shortened due to natural break");
const QString kBreakBeforeExtension = QStringLiteral("Completed before natural break extension");
const QString kNaturalStarted = QStringLiteral("Natural break detected by system");
const QString kExtensionStarted = QStringLiteral("Break extension - system detected continued idle time");
const QString kNaturalCompleted = QStringLiteral("Natural break - system detected idle time");
const QString kExtensionCompleted = QStringLiteral("Break extension - idle time added to break");
const QString kPreviousExtended = QStringLiteral("Extended break - idle time detected spanning break→focus transition");

QString consoleTime(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

void logIdleFailure(const QString &category, const QString &message)
{
    AppLog::error(category, message, errorText(std::current_exception()), currentStack());
}

// Awaits the removal of a focus or break row; a failure is logged, never passed on.
QCoro::Task<> removeRow(QCoro::Task<> removal, QString kind, std::int64_t id)
{
    try {
        co_await std::move(removal);
        consoleLine(QStringLiteral("🗑️ Removed %1 session %2 from database").arg(kind).arg(id));
    } catch (...) {
        logIdleFailure(kTimer, QStringLiteral("removing a %1 session failed").arg(kind));
    }
}
} // namespace

void TimerService::_initializeIdleDetection()
{
    if (!_settings.idleDetectionEnabled())
        return;
    _idle.onIdleDetected = [this](int seconds) { _queueIdleEdge(true, seconds); };
    _idle.onActiveDetected = [this](int seconds) { _queueIdleEdge(false, seconds); };
    consoleLine(QStringLiteral("🔌 Idle detection initialized"));
}

void TimerService::updateIdleSettings()
{
    _serialize([this] { return _updateIdleSettings(); });
}

QCoro::Task<> TimerService::_updateIdleSettings()
{
    _idle.stopMonitoring();
    _idle.updateIdleThreshold(_settings.idleThresholdSeconds());
    if (stateAs<TimerFocusing>(timerState.value()) && _settings.idleDetectionEnabled())
        _idle.startMonitoring();
    consoleLine(QStringLiteral("🔄 Idle settings updated"));
    co_return;
}

void TimerService::_queueIdleEdge(bool idle, int seconds)
{
    const unsigned run = _idle.monitoringRun();
    _serialize([this, idle, seconds, run] { return _runIdleEdge(idle, seconds, run); });
}

QCoro::Task<> TimerService::_runIdleEdge(bool idle, int seconds, unsigned run)
{
    // An edge that waited behind a transition which stopped (or restarted) monitoring describes
    // an absence that transition has already dealt with.
    if (!_idle.isMonitoring() || _idle.monitoringRun() != run) {
        consoleLine(QStringLiteral("Idle edge of a stopped monitoring run dropped (%1s)").arg(seconds));
        co_return;
    }
    if (idle)
        co_await _handleIdleDetected(seconds);
    else
        co_await _handleActiveDetected(seconds);
}

QCoro::Task<> TimerService::_handleIdleDetected(int s)
{
    if (!_settings.idleDetectionEnabled()) {
        consoleLine(QStringLiteral("⚠️ Idle detected but disabled in settings - ignoring"));
        co_return;
    }
    const TimerStatePtr state = timerState.value();
    AppLog::info(kIdle, QStringLiteral("away for %1s while %2").arg(s).arg(state->typeName()));
    const QDateTime a = _now().addSecs(-s);

    if (auto focusing = stateShared<TimerFocusing>(state)) {
        co_await _handleIdleDuringFocus(a, std::move(focusing));
    } else if (auto breaking = stateShared<TimerBreaking>(state)) {
        co_await _handleIdleDuringBreak(a, std::move(breaking));
    } else if (state->kind() == TimerState::none) {
        _setState(std::make_shared<const TimerIdle>(a));
        co_await _startNaturalBreakSession(a);
    }
}

QCoro::Task<> TimerService::_handleIdleDuringFocus(QDateTime a, std::shared_ptr<const TimerFocusing> focusing)
{
    tickTimer.reset();
    if (a < focusing->startTime)
        co_await _handleIdleSpanningBreakToFocus(std::move(a), std::move(focusing));
    else
        co_await _handleNormalIdleDuringFocus(std::move(a), std::move(focusing));
}

QCoro::Task<> TimerService::_handleNormalIdleDuringFocus(QDateTime a, std::shared_ptr<const TimerFocusing> focusing)
{
    const std::int64_t id = focusing->sessionId;
    if (a > focusing->startTime) {
        const std::int64_t w = _boundedFocusSeconds(*focusing, a);
        if (w < kShortestFocusSeconds) {
            co_await _removeFocusSessionFromDatabase(id);
            consoleLine(QStringLiteral("🗑️ Focus session removed (too short: %1s)").arg(w));
        } else {
            co_await _completeFocusRow(id, a, w, true, kShortenedFocus);
            consoleLine(QStringLiteral("🔄 Focus session shortened to %1s").arg(w));
        }
    } else {
        a = focusing->startTime;
        co_await _removeFocusSessionFromDatabase(id);
        consoleLine(QStringLiteral("🗑️ Focus session removed (idle started before focus)"));
    }
    _setState(std::make_shared<const TimerIdle>(a));
    co_await _dismissSnoozePrompt();
    co_await _startNaturalBreakSession(a);
}

QCoro::Task<> TimerService::_handleIdleSpanningBreakToFocus(QDateTime a, std::shared_ptr<const TimerFocusing> focusing)
{
    consoleLine(QStringLiteral("🔄 Idle spans break→focus transition. Extending previous break and removing current focus."));
    bool extended = false;
    bool failed = false;
    try {
        const std::optional<BreakSession> p = co_await _findPreviousBreakSession();
        // Only a break that was still running when the user left is extended; otherwise the
        // absence is dated back no further than the focus period it cut.
        if (!p) {
            consoleLine(QStringLiteral("⚠️ No previous break found, created new natural break"));
        } else if (!p->endTime || *p->endTime < a) {
            consoleLine(QStringLiteral("⚠️ Previous break %1 ended before the absence began").arg(p->id));
        } else {
            const std::int64_t id = focusing->sessionId;
            co_await _removeFocusSessionFromDatabase(id);
            consoleLine(QStringLiteral("🗑️ Removed focus session %1 (was during idle time)").arg(id));
            const QDateTime now = _now();
            // The break already counted its time up to its end; the rest of the absence is added.
            const std::int64_t t = p->actualDurationSeconds.value_or(0)
                                   + std::max<std::int64_t>(0, elapsedSeconds(std::max(a, *p->endTime), now));
            BreakSessionsCompanion values;
            values.endTime = std::optional<QDateTime>(std::max(now, p->startTime));
            values.actualDurationSeconds = std::optional<std::int64_t>(t);
            values.notes = std::optional<QString>(kPreviousExtended);
            co_await _store.updateBreakSession(p->id, std::move(values));
            consoleLine(QStringLiteral("🌿 Extended previous break session %1 to %2s").arg(p->id).arg(t));
            _setState(std::make_shared<const TimerIdle>(a, p->id));
            extended = true;
            co_await _dismissSnoozePrompt();
        }
    } catch (...) {
        logIdleFailure(kIdle, QStringLiteral("handling idle across break -> focus failed"));
        failed = true;
    }
    if (!extended || failed)
        co_await _handleNormalIdleDuringFocus(focusing->startTime, std::move(focusing));
}

QCoro::Task<> TimerService::_handleIdleDuringBreak(QDateTime a, std::shared_ptr<const TimerBreaking> breaking)
{
    tickTimer.reset();
    co_await _navigation.navigateToTimer();
    detach(_windows.notifySubWindowsToHide());
    co_await _windows.hideWindow();
    co_await _windows.minimizeWindow();
    co_await _windows.restoreMainWindowView();

    const std::int64_t id = breaking->sessionId;
    if (a > breaking->startTime) {
        const std::int64_t b = std::min(elapsedSeconds(breaking->startTime, a), breaking->plannedDurationSeconds);
        if (b < kShortestBreakSeconds) {
            co_await _removeBreakSessionFromDatabase(id);
            consoleLine(QStringLiteral("🗑️ Break session removed (too short: %1s)").arg(b));
        } else {
            co_await _completeBreakRow(id, b, kBreakBeforeExtension);
            consoleLine(QStringLiteral("🔄 Break session shortened to %1s").arg(b));
        }
    } else {
        co_await _removeBreakSessionFromDatabase(id);
        consoleLine(QStringLiteral("🗑️ Break session removed (idle started before break)"));
    }
    _setState(std::make_shared<const TimerIdle>(a, id));
    co_await _startNaturalBreakSession(a, true);
    consoleLine(QStringLiteral("🔄 Break extended due to idle - started natural break from %1").arg(consoleTime(a)));
}

QCoro::Task<> TimerService::_startNaturalBreakSession(QDateTime a, bool isExtension)
{
    BreakSessionsCompanion row = BreakSessionsCompanion::insert(a, 0);
    row.breakType = QStringLiteral("natural");
    row.notes = std::optional<QString>(isExtension ? kExtensionStarted : kNaturalStarted);
    std::int64_t id = 0;
    try {
        id = co_await _store.insertBreakSession(std::move(row));
    } catch (...) {
        logIdleFailure(kIdle, QStringLiteral("starting a natural break failed"));
        co_return;
    }
    if (const auto idle = stateShared<TimerIdle>(timerState.value()))
        _setState(idle->copyWith(id));
    consoleLine(QStringLiteral("🌿 Natural break session started (ID: %1) from %2").arg(id).arg(consoleTime(a)));
}

QCoro::Task<> TimerService::_completeAbsenceRow(std::shared_ptr<const TimerIdle> idle, bool extension)
{
    if (!idle->naturalBreakId || (extension && !idle->previousBreakId))
        co_return;
    const QDateTime now = _now();
    const std::int64_t d = std::max<std::int64_t>(0, elapsedSeconds(idle->startTime, now));
    try {
        co_await _store.completeBreakSessionById(*idle->naturalBreakId, d, extension ? kExtensionCompleted : kNaturalCompleted);
        consoleLine(QStringLiteral("🌱 %1 completed: %2s (from %3 to %4)")
                        .arg(extension ? QStringLiteral("Break extension") : QStringLiteral("Natural break"))
                        .arg(d)
                        .arg(consoleTime(idle->startTime), consoleTime(now)));
    } catch (...) {
        logIdleFailure(kIdle, extension ? QStringLiteral("completing the break extension failed")
                                        : QStringLiteral("completing the natural break failed"));
    }
}

QCoro::Task<> TimerService::_completeNaturalBreakSession(std::shared_ptr<const TimerIdle> idle)
{
    return _completeAbsenceRow(std::move(idle), false);
}

QCoro::Task<> TimerService::_completeBreakExtension(std::shared_ptr<const TimerIdle> idle)
{
    return _completeAbsenceRow(std::move(idle), true);
}

QCoro::Task<> TimerService::_closeAbsence()
{
    const auto idle = stateShared<TimerIdle>(timerState.value());
    if (!idle)
        co_return;
    if (idle->previousBreakId)
        co_await _completeBreakExtension(idle);
    else
        co_await _completeNaturalBreakSession(idle);
}

QCoro::Task<> TimerService::_handleActiveDetected(int s)
{
    AppLog::info(kIdle, QStringLiteral("back after %1s").arg(s));
    if (!stateShared<TimerIdle>(timerState.value()))
        co_return;
    co_await _closeAbsence();
    _setState(TimerInitial::instance());
    consoleLine(QStringLiteral("🌱 Natural break completed"));
    co_await _startFocus(std::nullopt);
}

QCoro::Task<std::optional<BreakSession>> TimerService::_findPreviousBreakSession()
{
    try {
        co_return co_await _store.latestBreakSessionOfDay(_now());
    } catch (...) {
        logIdleFailure(kIdle, QStringLiteral("finding the previous break session failed"));
    }
    co_return std::nullopt;
}

QCoro::Task<> TimerService::_removeFocusSessionFromDatabase(std::int64_t id)
{
    if (id != kNoRow)
        co_await removeRow(_store.removeFocusSession(id), QStringLiteral("focus"), id);
}

QCoro::Task<> TimerService::_removeBreakSessionFromDatabase(std::int64_t id)
{
    if (id != kNoRow)
        co_await removeRow(_store.removeBreakSession(id), QStringLiteral("break"), id);
}

QCoro::Task<> TimerService::_dismissSnoozePrompt()
{
    if (!showSnoozePrompt.value())
        co_return;
    showSnoozePrompt = false;
    promptShown = false;
    co_await _navigation.navigateToTimer();
    detach(_windows.notifySubWindowsToHide());
    co_await _windows.hideWindow();
    co_await _windows.minimizeWindow();
    co_await _windows.restoreFromSnooze();
}

} // namespace lumivanta
