#pragma once
// Timers that fire as a test moves the fake clock: each due timer fires at its own moment, in
// order, with the clock set to that moment.
#include "core/timer_source.h"
#include "tests/support/fake_clock.h"

#include <cstdint>
#include <vector>

namespace lumivanta::test {

class FakeTimerSource final : public TimerSource
{
public:
    explicit FakeTimerSource(FakeClock &clock) : _clock(clock) {}

    std::unique_ptr<ScheduledTimer> periodic(std::chrono::milliseconds interval, std::function<void()> onFire) override;
    std::unique_ptr<ScheduledTimer> singleShot(std::chrono::milliseconds delay, std::function<void()> onFire) override;

    // Moves wall and monotonic time forward, firing what falls due on the way; a timer that is
    // late (after a jump of the clock) fires once.
    void advanceMs(std::int64_t ms);
    void advance(std::int64_t seconds) { advanceMs(seconds * 1000); }

    // The delays, from now, of the armed one-shot timers, soonest first.
    std::vector<std::int64_t> pendingSingleShotsMs() const;
    int armedPeriodic(std::chrono::milliseconds interval) const;

    struct Entry
    {
        std::int64_t dueMs = 0;
        std::int64_t intervalMs = 0;
        bool periodic = false;
        bool cancelled = false;
        std::uint64_t order = 0;
        std::function<void()> fire;
    };

private:
    std::unique_ptr<ScheduledTimer> add(std::int64_t delayMs, bool periodic, std::function<void()> onFire);
    std::shared_ptr<Entry> nextDue(std::int64_t untilMs);

    FakeClock &_clock;
    std::vector<std::shared_ptr<Entry>> _entries;
    std::uint64_t _order = 0;
};

} // namespace lumivanta::test
