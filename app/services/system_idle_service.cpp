#include "app/services/system_idle_service.h"

#include "app/utils/app_log.h"
#include "core/console.h"
#include "core/detach.h"
#include "core/errors.h"

namespace lumivanta {

namespace {
const QString kCategory = QStringLiteral("idle");
constexpr std::chrono::seconds kPollInterval{1};
} // namespace

SystemIdleService::SystemIdleService(int thresholdSeconds, std::unique_ptr<IdleSource> source, TimerSource &timers)
    : _thresholdSeconds(thresholdSeconds), _source(std::move(source)), _timers(timers)
{
}

SystemIdleService::~SystemIdleService() = default;

void SystemIdleService::startMonitoring()
{
    if (_isMonitoring)
        return;
    _isMonitoring = true;
    ++_monitoringRun;
    _pollTimer = _timers.periodic(kPollInterval, [this] { detach(_checkIdleState()); });
    AppLog::info(kCategory, QStringLiteral("monitoring started, threshold %1s").arg(_thresholdSeconds));
}

void SystemIdleService::stopMonitoring()
{
    if (!_isMonitoring)
        return;
    _isMonitoring = false;
    ++_monitoringRun;
    _pollTimer.reset();
    _isIdle = false;
    _lastIdleSeconds = 0;
    AppLog::info(kCategory, QStringLiteral("monitoring stopped"));
}

void SystemIdleService::updateIdleThreshold(int seconds)
{
    _thresholdSeconds = seconds;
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

    try {
        const bool idleNow = s >= _thresholdSeconds;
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
        co_return seconds.value_or(0);
    } catch (...) {
        consoleLine(QStringLiteral("Error getting system idle time via %1: %2")
                        .arg(_source->name(), errorText(std::current_exception())));
    }
    co_return 0;
}

} // namespace lumivanta
