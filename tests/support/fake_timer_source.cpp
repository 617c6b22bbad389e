/*
 * Runs timers against a fake clock instead of real time. Arming a timer stores an entry shared by
 * the list and the returned handle; destroying the handle only marks the entry, and the next
 * search removes it. Advancing repeatedly takes the earliest entry due by the target, moves the
 * clock there, fires it and lets queued Qt events run, so timers armed or cancelled by a callback
 * count within the same advance.
 */
#include "tests/support/fake_timer_source.h"

#include <QCoreApplication>
#include <algorithm>

namespace lumivanta::test {

namespace {
class FakeScheduledTimer final : public ScheduledTimer
{
public:
    explicit FakeScheduledTimer(std::shared_ptr<FakeTimerSource::Entry> entry) : _entry(std::move(entry)) {}
    ~FakeScheduledTimer() override { _entry->cancelled = true; }

private:
    std::shared_ptr<FakeTimerSource::Entry> _entry;
};

// Lets queued work (channel replies, deferred deletes) run.
void settle()
{
    // Handling one event can post another, so a few rounds are run.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        QCoreApplication::processEvents();
    }
}
} // namespace

std::unique_ptr<ScheduledTimer> FakeTimerSource::add(std::int64_t delayMs, bool periodic, std::function<void()> onFire)
{
    auto entry = std::make_shared<Entry>();
    // A negative delay is due now, while intervalMs keeps the value as given.
    entry->dueMs = _clock.monotonicMs() + std::max<std::int64_t>(0, delayMs);
    entry->intervalMs = delayMs;
    entry->periodic = periodic;
    entry->order = _order++;
    entry->fire = std::move(onFire);
    _entries.push_back(entry);
    return std::make_unique<FakeScheduledTimer>(entry);
}

std::unique_ptr<ScheduledTimer> FakeTimerSource::periodic(std::chrono::milliseconds interval, std::function<void()> onFire)
{
    return add(interval.count(), true, std::move(onFire));
}

std::unique_ptr<ScheduledTimer> FakeTimerSource::singleShot(std::chrono::milliseconds delay, std::function<void()> onFire)
{
    return add(delay.count(), false, std::move(onFire));
}

std::shared_ptr<FakeTimerSource::Entry> FakeTimerSource::nextDue(std::int64_t untilMs)
{
    std::erase_if(_entries, [](const std::shared_ptr<Entry> &e) { return e->cancelled; });
    std::shared_ptr<Entry> next;
    for (const std::shared_ptr<Entry> &e : _entries) {
        if (e->dueMs > untilMs)
            continue;
        // Entries due at the same moment fire in the order they were armed.
        if (!next || e->dueMs < next->dueMs || (e->dueMs == next->dueMs && e->order < next->order))
            next = e;
    }
    return next;
}

void FakeTimerSource::advanceMs(std::int64_t ms)
{
    const std::int64_t target = _clock.monotonicMs() + ms;
    while (const std::shared_ptr<Entry> entry = nextDue(target)) {
        // A late entry fires at the current time, since the clock is not moved back.
        if (entry->dueMs > _clock.monotonicMs())
            _clock.advanceMs(entry->dueMs - _clock.monotonicMs());
        if (entry->periodic) {
            // Skips missed periods: due at 5000 with interval 1000 and the clock at 7500, the
            // entry fires once and is next due at 8000. The minimum step of 1 keeps a zero
            // interval from looping here forever.
            while (entry->dueMs <= _clock.monotonicMs())
                entry->dueMs += std::max<std::int64_t>(1, entry->intervalMs);
        } else {
            // Marked before the callback, so an advance made inside it cannot fire this timer
            // again.
            entry->cancelled = true;
        }
        const std::function<void()> fire = entry->fire; // the callback may destroy its own timer
        fire();
        settle();
    }
    // A callback may itself have moved the clock past the target.
    if (target > _clock.monotonicMs())
        _clock.advanceMs(target - _clock.monotonicMs());
    settle();
}

std::vector<std::int64_t> FakeTimerSource::pendingSingleShotsMs() const
{
    std::vector<std::int64_t> delays;
    for (const std::shared_ptr<Entry> &e : _entries)
        if (!e->periodic && !e->cancelled)
            delays.push_back(e->dueMs - _clock.monotonicMs());
    std::sort(delays.begin(), delays.end());
    return delays;
}

int FakeTimerSource::armedPeriodic(std::chrono::milliseconds interval) const
{
    return int(std::count_if(_entries.begin(), _entries.end(), [&](const std::shared_ptr<Entry> &e) {
        return e->periodic && !e->cancelled && e->intervalMs == interval.count();
    }));
}

} // namespace lumivanta::test
