#pragma once
// The focus/break engine of the main runtime: focus periods alternate with short and long breaks,
// the snooze prompt comes in the last ten seconds, holds pause the cycle (by request or outside the
// working hours), absences become natural breaks, and every period and manual hold is stored.
// Every transition runs through one serial executor: it starts only when the one before it has
// finished. Screens and the menu read the derived cells; only this class writes the state.
#include "app/models/records.h"
#include "app/timer/serial_executor.h"
#include "app/timer/timer_state.h"
#include "core/read_cell.h"
#include "core/timer_source.h"

#include <QCborMap>
#include <QCoroTask>
#include <QHash>
#include <QProperty>
#include <QVariantMap>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace lumivanta {

class NavigationService;
class NotificationService;
class SettingsService;
class SystemIdleService;
class TimerStore;
class WindowControl;

class TimerService
{
public:
    using ErrorReporter = std::function<void(std::exception_ptr error, QVariantMap context, QString stack)>;

    struct Deps
    {
        TimerStore *store = nullptr;
        SettingsService *settings = nullptr;
        SystemIdleService *idle = nullptr;
        WindowControl *windows = nullptr;
        NavigationService *navigation = nullptr;
        NotificationService *notifications = nullptr;
        // The reminders' count of focus time, given the seconds until the break; may be empty.
        std::function<void(int secondsUntilBreak)> onFocusSecondTick;
        // Sends a failed write that the cycle went on without to the error tracking; may be empty.
        ErrorReporter reportError;
        TimerSource *timers = &qtTimers();
    };

    explicit TimerService(Deps deps);
    ~TimerService();
    TimerService(const TimerService &) = delete;
    TimerService &operator=(const TimerService &) = delete;

    // Derived cells, for reading and watching.
    ReadCell<TimerState, TimerService> _state;
    // Seconds left of the focus period or break, else 0.
    ReadCell<int, TimerService> _remainingTime;
    // Planned seconds of the focus period (snoozes not counted) or break, else 0.
    ReadCell<int, TimerService> _totalSeconds;
    ReadCell<bool, TimerService> _showSnoozePromptSignal;
    // The end of the running hold, or none.
    ReadCell<std::optional<QDateTime>, TimerService> _suspendedUntilSignal;
    ReadCell<std::optional<HoldReason>, TimerService> _holdReasonSignal;

    // The state value itself, for the fields of a focus period, break or absence.
    TimerStatePtr currentState() const { return timerState.value(); }
    bool isOnHold() const { return holdReason.value().has_value() || suspendedUntil.value().has_value(); }

    // Starts a focus period unless one or a break runs (ending any hold as the user's choice);
    // completes once the period runs. The length defaults to the focus setting.
    QCoro::Task<> startFocus(std::optional<std::chrono::seconds> duration = std::nullopt);
    // Ends the focus period and starts a break; completes once the break runs.
    QCoro::Task<> takeBreak();
    // While focusing the break becomes due in m minutes; on a break the break ends in m minutes.
    void snooze(std::optional<int> minutesToAdd = std::nullopt);
    // The same focus period goes on; the break becomes due one focus length from now.
    void skipUpcomingBreak();
    // Ends the break early; starts nothing and moves no window.
    void skipBreak();
    // Stops whatever runs; leaves a hold, the page and the windows alone.
    void reset();

    // The counts of the running focus row; 0 when not focusing or the row is missing.
    QCoro::Task<int> currentSnoozeCount();
    QCoro::Task<int> currentSkipBreakCount();
    // The focus length setting in seconds, read afresh.
    int focusDurationSeconds();

    // Messages to every registered break overlay.
    QCoro::Task<> ipcUpdateRemainingTime();
    QCoro::Task<> ipcSnooze(int remainingSeconds);

    // Holds: a manual hold until `until` (stored); `suspend` is a hold of now plus the duration.
    QCoro::Task<> putOnHold(QDateTime until);
    QCoro::Task<> suspend(std::chrono::seconds duration);
    // The user ends the hold now and a focus period starts.
    QCoro::Task<> resumeFromSuspension();
    // Enters or leaves the schedule hold by the working hours; true only when it entered one.
    QCoro::Task<bool> applyWorkingHours();
    // Start-up: takes up a stored manual hold still ahead, else applies the working hours.
    QCoro::Task<bool> restoreHold();
    // Start-up: restores a hold, else starts a focus period when `autostart_enabled` is set.
    QCoro::Task<> autostartIfEnabled();

    // After a change of the idle-detection settings: the threshold is taken up and monitoring
    // follows the switch.
    void updateIdleSettings();

private:
    // Queues a transition nobody awaits.
    void _serialize(std::function<QCoro::Task<>()> transition);

    // The bodies of the public transitions; they run inside the executor and call each other directly.
    QCoro::Task<> _startFocus(std::optional<std::chrono::seconds> duration);
    QCoro::Task<> _takeBreak();
    QCoro::Task<> _snooze(std::optional<int> minutesToAdd);
    QCoro::Task<> _skipUpcomingBreak();
    QCoro::Task<> _skipBreak();
    QCoro::Task<> _reset();
    QCoro::Task<> _putOnHold(QDateTime until);
    QCoro::Task<> _resumeFromSuspension();
    QCoro::Task<bool> _applyWorkingHours();
    QCoro::Task<bool> _restoreHold();

    void _startTimer();
    // After a snooze or skip: the prompt is down and the focus countdown runs again.
    void _restartFocusCountdown();
    void _onTick();
    // True when a tick at `nowMs` would do no more than offer the menu a refresh: the whole
    // seconds left are unchanged, outside the prompt's last seconds.
    bool _tickChangesNothing(std::int64_t nowMs) const;
    QCoro::Task<> _updateRemainingTime();
    QCoro::Task<> _handleTimerComplete();
    void _logTransition();
    QString _transitionLabel() const;
    void _startPeriodicTimestampSaving();
    QCoro::Task<> _cleanupOnStartup();
    void _initializeIdleDetection();
    QCoro::Task<> _sendToOverlays(QString method, QCborMap argument);
    // The row of the running focus period; none when not focusing (without a query) or missing.
    QCoro::Task<std::optional<FocusSession>> _runningFocusRow();

    // The wall clock as the engine uses it: a step backwards moves the running period, absence
    // and hold back with it, so that no elapsed time is negative and nothing lasts longer.
    QDateTime _now();
    // The same in milliseconds since the epoch, without a local-time conversion (for the tick).
    std::int64_t _nowMs();
    void _observeWall(std::int64_t wallMs);
    void _reanchor(std::int64_t backMs);
    // A period's seconds as stored: never negative, never more than the period could hold.
    static std::int64_t _boundedFocusSeconds(const TimerFocusing &focusing, const QDateTime &at);
    static std::int64_t _boundedBreakSeconds(const TimerBreaking &breaking, const QDateTime &at);
    // Writes at a transition: a failure is logged and reported, and the transition goes on.
    QCoro::Task<> _completeFocusRow(std::int64_t id, QDateTime end, std::int64_t seconds, bool interrupted,
                                    std::optional<QString> notes);
    QCoro::Task<> _completeBreakRow(std::int64_t id, std::int64_t seconds, std::optional<QString> notes);
    void _reportFailedWrite(const QString &category, const QString &message, std::exception_ptr error);

    QCoro::Task<> _enterHold(QDateTime until, HoldReason reason);
    QCoro::Task<> _leaveHold(std::optional<QDateTime> at = std::nullopt, bool userEnded = false);
    QCoro::Task<> _handleSuspensionExpired();
    // Arms `holdTimer` towards `until` in steps a timer can hold; each step checks the wall clock.
    void _armHoldTimer(QDateTime until);
    void _onHoldTimer();
    // The 30 s check: a hold whose end has passed by the wall clock expires, else the working hours apply.
    QCoro::Task<> _checkSchedule();

    // The idle side.
    void _queueIdleEdge(bool idle, int seconds);
    QCoro::Task<> _runIdleEdge(bool idle, int seconds, unsigned monitoringRun);
    QCoro::Task<> _updateIdleSettings();
    QCoro::Task<> _handleIdleDetected(int s);
    QCoro::Task<> _handleActiveDetected(int s);
    QCoro::Task<> _handleIdleDuringFocus(QDateTime a, std::shared_ptr<const TimerFocusing> focusing);
    QCoro::Task<> _handleNormalIdleDuringFocus(QDateTime a, std::shared_ptr<const TimerFocusing> focusing);
    QCoro::Task<> _handleIdleSpanningBreakToFocus(QDateTime a, std::shared_ptr<const TimerFocusing> focusing);
    QCoro::Task<> _handleIdleDuringBreak(QDateTime a, std::shared_ptr<const TimerBreaking> breaking);
    QCoro::Task<> _startNaturalBreakSession(QDateTime a, bool isExtension = false);
    QCoro::Task<> _completeNaturalBreakSession(std::shared_ptr<const TimerIdle> idle);
    QCoro::Task<> _completeBreakExtension(std::shared_ptr<const TimerIdle> idle);
    QCoro::Task<> _completeAbsenceRow(std::shared_ptr<const TimerIdle> idle, bool extension);
    // Completes the absence's row when TimerIdle is left other than by the user's return.
    QCoro::Task<> _closeAbsence();
    QCoro::Task<std::optional<BreakSession>> _findPreviousBreakSession();
    QCoro::Task<> _removeFocusSessionFromDatabase(std::int64_t id);
    QCoro::Task<> _removeBreakSessionFromDatabase(std::int64_t id);
    QCoro::Task<> _dismissSnoozePrompt();

    // Lengths and the long-break interval as used: a length of 0 min or less counts as 1 min, one
    // beyond a day as a day, an interval of 0 or less means no break is long; each bad value is
    // warned about once.
    std::int64_t _minutesSetting(const char *key, int minutes);
    int _longBreakInterval();
    void _warnOnce(const char *key, int value, const QString &message);

    void _setState(TimerStatePtr state) { timerState = std::move(state); }

    // A period that runs without a row, because storing it failed.
    static constexpr std::int64_t kNoRow = 0;

    std::unique_ptr<ScheduledTimer> tickTimer;
    std::unique_ptr<ScheduledTimer> holdTimer;
    QProperty<TimerStatePtr> timerState{TimerInitial::instance()};
    QProperty<bool> showSnoozePrompt{false};
    QProperty<std::optional<QDateTime>> suspendedUntil;
    QProperty<std::optional<HoldReason>> holdReason;
    std::optional<std::int64_t> holdId;
    std::optional<QDateTime> holdStartedAt;
    std::optional<QDateTime> scheduleOverrideUntil;
    Deps _deps;
    TimerStore &_store;
    SettingsService &_settings;
    SystemIdleService &_idle;
    WindowControl &_windows;
    NavigationService &_navigation;
    NotificationService &_notifications;
    TimerSource &_timers;
    bool promptShown = false;
    int completedFocusCount = 0;
    QPropertyNotifier _disposeTransitionLog;
    std::optional<QString> lastLoggedLabel;
    struct LabelKey
    {
        TimerState kind = TimerState::none;
        std::int64_t sessionId = 0;
        bool onHold = false;
        bool operator==(const LabelKey &) const = default;
    };
    LabelKey _lastLabelKey;

    SerialExecutor _serial;
    // Holds asked for and not yet begun: the end of a break then starts no focus period first.
    int _pendingHolds = 0;
    // The wall and monotonic clocks as last read, to tell a step of the wall clock.
    std::optional<std::int64_t> _lastWallMs;
    std::int64_t _lastMonotonicMs = 0;
    std::unique_ptr<ScheduledTimer> _timestampTimer;
    std::unique_ptr<ScheduledTimer> _workingHoursTimer;
    QHash<QString, int> _warnedValues;
};

} // namespace lumivanta
