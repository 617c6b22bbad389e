#include "core/timer_source.h"

#include <QTimer>
#include <algorithm>
#include <limits>

namespace lumivanta {

namespace {
using std::chrono::milliseconds;

// How far the first firing of a periodic timer of whole seconds is moved, so that it falls on a
// whole second of the monotonic clock (the clock the event loop's timers run on): from there the
// loop's coarse timers stay on whole seconds, where the timers of whole seconds and of 200 ms
// multiples (the 400 ms tick) come due together and share one wake-up.
milliseconds firstFiring(milliseconds interval)
{
    constexpr milliseconds second{1000};
    if (interval < second || interval % second != milliseconds(0))
        return interval;
    const auto now = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    const milliseconds due = now + interval;
    const milliseconds nearest = (due + second / 2) / second * second;
    return nearest - now;
}

class QtScheduledTimer final : public ScheduledTimer
{
public:
    QtScheduledTimer(milliseconds interval, bool once, std::function<void()> onFire) : _timer(new QTimer)
    {
        const auto limit = milliseconds(std::numeric_limits<int>::max());
        interval = std::clamp(interval, milliseconds(0), limit);
        _timer->setSingleShot(once);
        _timer->setTimerType(once ? Qt::PreciseTimer : Qt::CoarseTimer);
        const milliseconds first = once ? interval : firstFiring(interval);
        if (first == interval) {
            _timer->setInterval(interval);
            QObject::connect(_timer, &QTimer::timeout, _timer, std::move(onFire));
        } else {
            // A precise first firing, then the coarse period from there.
            _timer->setTimerType(Qt::PreciseTimer);
            _timer->setInterval(first);
            QObject::connect(_timer, &QTimer::timeout, _timer, [timer = _timer, interval, onFire = std::move(onFire)] {
                if (timer->intervalAsDuration() != interval) {
                    timer->setTimerType(Qt::CoarseTimer);
                    timer->start(interval);
                }
                onFire();
            });
        }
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
