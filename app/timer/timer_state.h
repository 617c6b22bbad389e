#pragma once
// The states of the focus/break cycle. A state is an immutable value; the timer replaces the
// whole value on every change.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace lumivanta {

enum class TimerState { none, idle, focusing, breaking };
enum class HoldReason { manual, schedule };

// "TimerState.focusing", "HoldReason.manual".
QString toString(TimerState state);
QString toString(HoldReason reason);
// "manual", "schedule".
QString holdReasonName(HoldReason reason);

class TimerStateData
{
public:
    virtual ~TimerStateData() = default;
    virtual TimerState kind() const = 0;
    virtual QString toString() const = 0;
    // The class name ("TimerFocusing").
    virtual QString typeName() const = 0;
};

using TimerStatePtr = std::shared_ptr<const TimerStateData>;

// Nothing runs: ready, or on hold.
class TimerInitial final : public TimerStateData
{
public:
    // The one shared value.
    static const TimerStatePtr &instance();

    TimerState kind() const override { return TimerState::none; }
    QString toString() const override { return typeName(); }
    QString typeName() const override { return QStringLiteral("TimerInitial"); }
};

class TimerFocusing final : public TimerStateData
{
public:
    TimerFocusing(std::int64_t sessionId, QDateTime startTime, std::int64_t plannedDurationSeconds, std::int64_t remaining,
                  std::int64_t snoozeSeconds);

    const std::int64_t sessionId;
    const QDateTime startTime;
    // The start as milliseconds since the epoch, for the tick's arithmetic.
    const std::int64_t startMs;
    const std::int64_t plannedDurationSeconds;
    const std::int64_t remaining;
    // Seconds added by snoozes (negative when a snooze brought the break closer).
    const std::int64_t snoozeSeconds;

    std::shared_ptr<const TimerFocusing> copyWith(std::int64_t remaining,
                                                  std::optional<std::int64_t> plannedDurationSeconds = std::nullopt,
                                                  std::optional<std::int64_t> snoozeSeconds = std::nullopt) const;

    TimerState kind() const override { return TimerState::focusing; }
    QString toString() const override;
    QString typeName() const override { return QStringLiteral("TimerFocusing"); }

private:
    // A copy keeps the start's milliseconds instead of converting the local start again.
    TimerFocusing(const TimerFocusing &from, std::int64_t plannedDurationSeconds, std::int64_t remaining,
                  std::int64_t snoozeSeconds);
};

class TimerBreaking final : public TimerStateData
{
public:
    TimerBreaking(std::int64_t sessionId, QDateTime startTime, std::int64_t plannedDurationSeconds, std::int64_t remaining);

    const std::int64_t sessionId;
    const QDateTime startTime;
    // The start as milliseconds since the epoch, for the tick's arithmetic.
    const std::int64_t startMs;
    const std::int64_t plannedDurationSeconds;
    const std::int64_t remaining;

    std::shared_ptr<const TimerBreaking> copyWith(std::int64_t remaining) const;

    TimerState kind() const override { return TimerState::breaking; }
    QString toString() const override;
    QString typeName() const override { return QStringLiteral("TimerBreaking"); }

private:
    TimerBreaking(const TimerBreaking &from, std::int64_t remaining);
};

// The user is away: a natural break.
class TimerIdle final : public TimerStateData
{
public:
    explicit TimerIdle(QDateTime startTime, std::optional<std::int64_t> previousBreakId = std::nullopt,
                       std::optional<std::int64_t> naturalBreakId = std::nullopt);

    const QDateTime startTime;
    // An earlier break row that this absence extends.
    const std::optional<std::int64_t> previousBreakId;
    // The natural-break row of this absence, once stored.
    const std::optional<std::int64_t> naturalBreakId;

    std::shared_ptr<const TimerIdle> copyWith(std::optional<std::int64_t> naturalBreakId) const;

    TimerState kind() const override { return TimerState::idle; }
    QString toString() const override;
    QString typeName() const override { return QStringLiteral("TimerIdle"); }
};

// The state as one of the kinds, or null when it is another.
template<typename T>
const T *stateAs(const TimerStatePtr &state)
{
    return dynamic_cast<const T *>(state.get());
}

// The state as one of the kinds, sharing the value, or null when it is another.
template<typename T>
std::shared_ptr<const T> stateShared(const TimerStatePtr &state)
{
    return std::dynamic_pointer_cast<const T>(state);
}

// Whole seconds from `from` to `to`, truncated toward zero.
std::int64_t elapsedSeconds(const QDateTime &from, const QDateTime &to);
std::int64_t elapsedSeconds(std::int64_t fromMs, std::int64_t toMs);

} // namespace lumivanta
