#pragma once
// Seconds since the user's last keyboard or mouse input, as the desktop reports them.
#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace lumivanta {

// The idle time reported by the desktop when it crosses a level, so that nobody has to ask for it.
class IdleAlarm
{
public:
    enum class Crossing { reached, fellBelow };

    virtual ~IdleAlarm() = default;

    // Until the next arm or disarm: calls onCrossing once, from the event loop, with the idle time
    // in milliseconds when it is at or above `levelMs` (reached) or below it (fellBelow), at once
    // when it already is.
    virtual void arm(std::int64_t levelMs, Crossing crossing) = 0;
    virtual void disarm() = 0;

    std::function<void(std::int64_t idleMs)> onCrossing;
    // Once, from the event loop, when the desktop stops reporting (its connection ended): no
    // crossing comes after it.
    std::function<void()> onLost;
};

class IdleSource
{
public:
    virtual ~IdleSource() = default;

    // The mechanism, for log lines.
    virtual QString name() const = 0;

    // Whole seconds since the last input event; none when this source cannot tell.
    // Throws when a query that should have worked fails.
    virtual QCoro::Task<std::optional<int>> idleSeconds() = 0;

    // The source's own alarm when it reports crossings itself; none when it must be polled.
    virtual IdleAlarm *alarm() { return nullptr; }
};

// Milliseconds to whole seconds, halves rounded up (299,500 ms is 300 s).
constexpr int secondsFromMilliseconds(std::uint64_t ms) { return static_cast<int>((ms + 500) / 1000); }
// The fewest milliseconds that count as `seconds` whole seconds.
constexpr std::int64_t firstMillisecondOf(int seconds) { return std::int64_t(seconds) * 1000 - 500; }

// The answer of a desktop without any idle query: always "not available".
class NoneIdleSource final : public IdleSource
{
public:
    explicit NoneIdleSource(QString reason) : _reason(std::move(reason)) {}
    QString name() const override { return QStringLiteral("none (%1)").arg(_reason); }
    QCoro::Task<std::optional<int>> idleSeconds() override { co_return std::nullopt; }

private:
    QString _reason;
};

// The first available of: the X11 screen-saver extension on the application's display, the
// session bus's idle query, none. Logs an error when the X11 query cannot be bound and, in any
// case, which source it chose.
std::unique_ptr<IdleSource> createIdleSource();

} // namespace lumivanta
