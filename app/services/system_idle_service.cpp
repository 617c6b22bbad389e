#include "app/services/system_idle_service.h"

#include "app/utils/app_log.h"
#include "core/clock.h"
#include "core/console.h"
#include "core/detach.h"
#include "core/errors.h"

#include <algorithm>

namespace lumivanta {

namespace {
const QString kCategory = QStringLiteral("idle");
constexpr std::chrono::seconds kPollInterval{1};
} // namespace

SystemIdleService::SystemIdleService(int thresholdSeconds, std::unique_ptr<IdleSource> source, TimerSource &timers)
    : _thresholdSeconds(thresholdSeconds), _source(std::move(source)), _alarm(_source->alarm()), _timers(timers)
{
    if (_alarm) {
        _alarm->onCrossing = [this](std::int64_t idleMs) { _onCrossing(idleMs); };
        _alarm->onLost = [this] { _onAlarmLost(); };
    }
}

SystemIdleService::~SystemIdleService() = default;

void SystemIdleService::startMonitoring()
{
    if (_isMonitoring)
        return;
    _isMonitoring = true;
    ++_monitoringRun;
    if (_alarm)
        _armAlarm(false);
    else
        _startPoll();
    AppLog::info(kCategory, QStringLiteral("monitoring started, threshold %1s").arg(_thresholdSeconds));
}

void SystemIdleService::stopMonitoring()
{
    if (!_isMonitoring)
        return;
    _isMonitoring = false;
    ++_monitoringRun;
    _pollTimer.reset();
    if (_alarm)
        _alarm->disarm();
    _isIdle = false;
    _lastIdleSeconds = 0;
    AppLog::info(kCategory, QStringLiteral("monitoring stopped"));
}

void SystemIdleService::updateIdleThreshold(int seconds)
{
    _thresholdSeconds = seconds;
    if (_isMonitoring && _alarm)
        _armAlarm(_isIdle);
    consoleLine(QStringLiteral("Updated idle threshold to %1s").arg(seconds));
}

QCoro::Task<> SystemIdleService::_checkIdleState()
{
    // One measurement at a time: a slow answer that arrived after a newer one could make an edge
    // out of stale data.
    if (_measuring)
        co_return;
    _measuring = true;
    const unsigned run = _monitoringRun;
    const int s = co_await _getSystemIdleTime();
    _measuring = false;
    if (!_isMonitoring || run != _monitoringRun)
        co_return;

    _reportEdge(s >= _thresholdSeconds, s);
}

int SystemIdleService::lastIdleSeconds() const
{
    // Between an alarm's edges nothing is measured: the idle time grows with the clock.
    if (_isIdle && _alarm)
        return secondsFromMilliseconds(_idleMsNow());
    return _lastIdleSeconds;
}

std::int64_t SystemIdleService::_idleMsNow() const
{
    return _edgeIdleMs + std::max<std::int64_t>(0, clock().monotonicMs() - _edgeMonotonicMs);
}

void SystemIdleService::_startPoll()
{
    _pollTimer = _timers.periodic(kPollInterval, [this] { detach(_checkIdleState()); });
}

void SystemIdleService::_armAlarm(bool idle)
{
    _alarm->arm(firstMillisecondOf(_thresholdSeconds),
                idle ? IdleAlarm::Crossing::fellBelow : IdleAlarm::Crossing::reached);
}

void SystemIdleService::_onCrossing(std::int64_t idleMs)
{
    if (!_isMonitoring)
        return;
    const bool idleNow = !_isIdle;
    if (idleNow) {
        _edgeIdleMs = idleMs;
        _edgeMonotonicMs = clock().monotonicMs();
    } else if (idleMs < _edgeIdleMs) {
        // Input reset the idle time (it only grows from the edge on): the absence as it stood just
        // before that input.
        _lastIdleSeconds = secondsFromMilliseconds(std::max(_edgeIdleMs, _idleMsNow() - idleMs));
    } else {
        // No input: a higher threshold ended the absence, which lasts as long as the idle time.
        _lastIdleSeconds = secondsFromMilliseconds(idleMs);
    }
    // Armed for the next edge first: the callbacks may stop monitoring.
    _armAlarm(idleNow);
    _reportEdge(idleNow, secondsFromMilliseconds(std::max<std::int64_t>(0, idleMs)));
}

void SystemIdleService::_onAlarmLost()
{
    // The absence so far is kept as the poll would have measured it; the poll then reports the
    // return, or activity when the source fails too.
    if (_isIdle)
        _lastIdleSeconds = secondsFromMilliseconds(_idleMsNow());
    _alarm = nullptr;
    AppLog::warn(kCategory, QStringLiteral("the idle alarm stopped reporting: polling once a second"));
    if (_isMonitoring)
        _startPoll();
}

void SystemIdleService::_reportEdge(bool idleNow, int s)
{
    try {
        if (idleNow && !_isIdle) {
            _isIdle = true;
            _lastIdleSeconds = s;
            if (onIdleDetected)
                onIdleDetected(s);
        } else if (!idleNow && _isIdle) {
            _isIdle = false;
            consoleLine(QStringLiteral("⚡ System became active (idle time: %1s)").arg(s));
            const int absence = _lastIdleSeconds;
            if (onActiveDetected)
                onActiveDetected(absence);
            _lastIdleSeconds = 0;
        } else if (idleNow) {
            _lastIdleSeconds = s;
        }
    } catch (...) {
        consoleLine(QStringLiteral("Error checking system idle state: ") + errorText(std::current_exception()));
    }
}

QCoro::Task<int> SystemIdleService::_getSystemIdleTime()
{
    try {
        const std::optional<int> seconds = co_await _source->idleSeconds();
        // No reading counts as 0 seconds, which is activity for any positive threshold.
        co_return seconds.value_or(0);
    } catch (...) {
        consoleLine(QStringLiteral("Error getting system idle time via %1: %2")
                        .arg(_source->name(), errorText(std::current_exception())));
    }
    co_return 0;
}

} // namespace lumivanta
