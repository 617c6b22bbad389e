#include "core/timer_source.h"

#include <QTimer>
#include <algorithm>
#include <limits>

namespace lumivanta {

namespace {
class QtScheduledTimer final : public ScheduledTimer
{
public:
    QtScheduledTimer(std::chrono::milliseconds interval, bool once, std::function<void()> onFire) : _timer(new QTimer)
    {
        const auto limit = std::chrono::milliseconds(std::numeric_limits<int>::max());
        _timer->setSingleShot(once);
        _timer->setTimerType(once ? Qt::PreciseTimer : Qt::CoarseTimer);
        _timer->setInterval(std::clamp(interval, std::chrono::milliseconds(0), limit));
        QObject::connect(_timer, &QTimer::timeout, _timer, std::move(onFire));
        _timer->start();
    }
    // The timer may be the sender of the signal that is running now: stop it and let the
    // event loop delete it.
    ~QtScheduledTimer() override
    {
        _timer->stop();
        _timer->deleteLater();
    }

private:
    QTimer *_timer;
};

class QtTimerSource final : public TimerSource
{
public:
    std::unique_ptr<ScheduledTimer> periodic(std::chrono::milliseconds interval, std::function<void()> onFire) override
    {
        return std::make_unique<QtScheduledTimer>(interval, false, std::move(onFire));
    }
    std::unique_ptr<ScheduledTimer> singleShot(std::chrono::milliseconds delay, std::function<void()> onFire) override
    {
        return std::make_unique<QtScheduledTimer>(delay, true, std::move(onFire));
    }
};
} // namespace

TimerSource &qtTimers()
{
    static QtTimerSource *const source = new QtTimerSource;
    return *source;
}

} // namespace lumivanta
