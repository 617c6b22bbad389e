#pragma once
// Injectable time source: wall time and monotonic time move separately (a suspend moves both,
// a clock change only the wall).
#include <QDateTime>
#include <cstdint>

namespace lumivanta {

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;                 // local wall time
    virtual std::int64_t monotonicMs() const = 0;      // never jumps back

    std::int64_t unixSeconds() const { return now().toSecsSinceEpoch(); }
    std::int64_t unixMs() const { return now().toMSecsSinceEpoch(); }
    // Wall time in microseconds since the epoch; clocks without a finer source give ms × 1000.
    virtual std::int64_t unixMicros() const { return unixMs() * 1000; }
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    std::int64_t monotonicMs() const override;
    std::int64_t unixMicros() const override;
};

// The runtime's clock; tests install their own.
Clock &clock();
void setClock(Clock *clock); // nullptr restores the system clock

} // namespace lumivanta
