#pragma once
// A clock that tests move by hand: wall and monotonic time separately.
#include "core/clock.h"

namespace lumivanta::test {

class FakeClock final : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 0))) : _wall(start) {}

    QDateTime now() const override { return _wall; }
    std::int64_t monotonicMs() const override { return _mono; }

    void advance(std::int64_t seconds) { advanceMs(seconds * 1000); }
    void advanceMs(std::int64_t ms)
    {
        _wall = _wall.addMSecs(ms);
        _mono += ms;
    }
    void jumpWall(std::int64_t seconds) { _wall = _wall.addSecs(seconds); } // a clock change
    void suspend(std::int64_t seconds) { _wall = _wall.addSecs(seconds); }  // monotonic stands still
    void setNow(QDateTime wall) { _wall = std::move(wall); }

private:
    QDateTime _wall;
    std::int64_t _mono = 1'000'000;
};

// Installs a FakeClock for the lifetime of the object.
class ScopedFakeClock
{
public:
    explicit ScopedFakeClock(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 0))) : clock(std::move(start))
    {
        setClock(&clock);
    }
    ~ScopedFakeClock() { setClock(nullptr); }
    FakeClock clock;
};

} // namespace lumivanta::test
