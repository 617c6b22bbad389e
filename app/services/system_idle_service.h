#pragma once
// Watches the seconds since the user's last input while monitoring and reports two edges: the
// user became idle (the threshold was reached) and the user became active again. A source with an
// alarm reports the edges itself; any other is polled once a second.
#include "core/timer_source.h"
#include "platform/idle_source.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace lumivanta {

class SystemIdleService
{
public:
    SystemIdleService(int thresholdSeconds, std::unique_ptr<IdleSource> source, TimerSource &timers = qtTimers());
    ~SystemIdleService();
    SystemIdleService(const SystemIdleService &) = delete;
    SystemIdleService &operator=(const SystemIdleService &) = delete;

    // Starts the poll unless it runs.
    void startMonitoring();
    // Stops the poll and forgets the absence (no active edge follows).
    void stopMonitoring();
    void updateIdleThreshold(int seconds);

    // One poll. A poll that finds another still measuring does nothing; a measurement that ends
    // after monitoring stopped (or stopped and started again) is dropped.
    QCoro::Task<> _checkIdleState();
    // Whole seconds since the last input; 0 (active) when the source cannot tell or fails.
    QCoro::Task<int> _getSystemIdleTime();

    bool isIdle() const { return _isIdle; }
    int thresholdSeconds() const { return _thresholdSeconds; }
    bool isMonitoring() const { return _isMonitoring; }
    int lastIdleSeconds() const;
    // Moves at every start and stop: an edge reported under an earlier value belongs to a
    // monitoring run that has ended.
    unsigned monitoringRun() const { return _monitoringRun; }

    // Idle edge, given the idle seconds of the poll that found the absence.
    std::function<void(int)> onIdleDetected;
    // Active edge, given the absence's length as measured at its last idle poll.
    std::function<void(int)> onActiveDetected;

private:
    void _startPoll();
    void _armAlarm(bool idle); // for the edge that ends `idle`
    void _onCrossing(std::int64_t idleMs);
    void _onAlarmLost();
    void _reportEdge(bool idleNow, int seconds);
    std::int64_t _idleMsNow() const;

    std::unique_ptr<ScheduledTimer> _pollTimer;
    bool _isIdle = false;
    int _thresholdSeconds;
    bool _isMonitoring = false;
    int _lastIdleSeconds = 0;
    std::unique_ptr<IdleSource> _source;
    IdleAlarm *_alarm; // the source's, until it stops reporting; then the poll takes over
    TimerSource &_timers;
    unsigned _monitoringRun = 0;
    bool _measuring = false;
    // With an alarm: the idle time at the idle edge and the monotonic time it was seen.
    std::int64_t _edgeIdleMs = 0;
    std::int64_t _edgeMonotonicMs = 0;
};

} // namespace lumivanta
