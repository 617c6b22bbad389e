#pragma once
// The focus/break engine of the main runtime: focus periods alternate with short and long breaks,
// the snooze prompt comes in the last ten seconds, holds pause the cycle (by request or outside the
// working hours), and every period and manual hold is stored. Screens and the menu read the
// derived cells; only this class writes the state.
#include "app/models/records.h"
#include "app/timer/timer_state.h"
#include "core/timer_source.h"

#include <QCborMap>
#include <QCoroTask>
#include <QHash>
#include <QProperty>
#include <chrono>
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
        TimerSource *timers = &qtTimers();
    };

    explicit TimerService(Deps deps);
    ~TimerService();
    TimerService(const TimerService &) = delete;
    TimerService &operator=(const TimerService &) = delete;

    // Derived cells; read them, never write them.
    QProperty<TimerState> _state;
    // Seconds left of the focus period or break, else 0.
    QProperty<int> _remainingTime;
    // Planned seconds of the focus period (snoozes not counted) or break, else 0.
    QProperty<int> _totalSeconds;
    QProperty<bool> _showSnoozePromptSignal;
    // The end of the running hold, or none.
    QProperty<std::optional<QDateTime>> _suspendedUntilSignal;
    QProperty<std::optional<HoldReason>> _holdReasonSignal;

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

private:
    void _startTimer();
    // After a snooze or skip: the prompt is down and the focus countdown runs again.
    void _restartFocusCountdown();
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

    QCoro::Task<> _enterHold(QDateTime until, HoldReason reason);
    QCoro::Task<> _leaveHold(std::optional<QDateTime> at = std::nullopt, bool userEnded = false);
    QCoro::Task<> _handleSuspensionExpired();
    // Arms `holdTimer` towards `until` in steps a timer can hold; each step checks the wall clock.
    void _armHoldTimer(QDateTime until);
    void _onHoldTimer();
    // The 30 s check: a hold whose end has passed by the wall clock expires, else the working hours apply.
    QCoro::Task<> _checkSchedule();

    // Lengths and the long-break interval as used: a length of 0 min or less counts as 1 min, an
    // interval of 0 or less means no break is long; each bad value is warned about once.
    int _minutesSetting(const char *key, int minutes);
    int _longBreakInterval();
    void _warnOnce(const char *key, int value, const QString &message);

    void _setState(TimerStatePtr state) { timerState = std::move(state); }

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

    // A focus start or break start is writing its rows; another one arriving meanwhile is ignored.
    bool _transitionRunning = false;
    std::unique_ptr<ScheduledTimer> _timestampTimer;
    std::unique_ptr<ScheduledTimer> _workingHoursTimer;
    QHash<QString, int> _warnedValues;
};

} // namespace lumivanta
