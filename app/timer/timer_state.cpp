/*
 * Builds the immutable values that describe the cycle, along with their text forms and the
 * whole-second arithmetic used on them. A new period goes through a public constructor, which for
 * focus and break derives startMs from startTime. Later changes go through copyWith, which returns
 * a new value and leaves the old one intact for whoever still holds it. Moving a start therefore
 * takes a public constructor, as copyWith carries the start over.
 */
#include "app/timer/timer_state.h"

namespace lumivanta {

QString toString(TimerState state)
{
    switch (state) {
    case TimerState::none:
        return QStringLiteral("TimerState.none");
    case TimerState::idle:
        return QStringLiteral("TimerState.idle");
    case TimerState::focusing:
        return QStringLiteral("TimerState.focusing");
    case TimerState::breaking:
        return QStringLiteral("TimerState.breaking");
    }
    // Reached only by a value outside the enumerators; the result is then a null string.
    return {};
}

QString holdReasonName(HoldReason reason)
{
    return reason == HoldReason::manual ? QStringLiteral("manual") : QStringLiteral("schedule");
}

QString toString(HoldReason reason) { return QStringLiteral("HoldReason.") + holdReasonName(reason); }

const TimerStatePtr &TimerInitial::instance()
{
    // Created on the first call, which C++ guarantees to happen once even with several threads.
    static const TimerStatePtr initial = std::make_shared<const TimerInitial>();
    return initial;
}

// startMs reads the member through this->, because the parameter of the same name has already been
// moved from. This relies on startTime being declared before startMs in the class.
TimerFocusing::TimerFocusing(std::int64_t sessionId, QDateTime startTime, std::int64_t plannedDurationSeconds,
                             std::int64_t remaining, std::int64_t snoozeSeconds)
    : sessionId(sessionId), startTime(std::move(startTime)), startMs(this->startTime.toMSecsSinceEpoch()),
      plannedDurationSeconds(plannedDurationSeconds), remaining(remaining), snoozeSeconds(snoozeSeconds)
{
}

TimerFocusing::TimerFocusing(const TimerFocusing &from, std::int64_t plannedDurationSeconds, std::int64_t remaining,
                             std::int64_t snoozeSeconds)
    : sessionId(from.sessionId), startTime(from.startTime), startMs(from.startMs),
      plannedDurationSeconds(plannedDurationSeconds), remaining(remaining), snoozeSeconds(snoozeSeconds)
{
}

std::shared_ptr<const TimerFocusing> TimerFocusing::copyWith(std::int64_t remaining,
                                                             std::optional<std::int64_t> plannedDurationSeconds,
                                                             std::optional<std::int64_t> snoozeSeconds) const
{
    // The constructor is private, so std::make_shared could not call it. An omitted length keeps
    // its present value, while an explicit 0 replaces it: copyWith(1499) changes only `remaining`.
    return std::shared_ptr<const TimerFocusing>(new TimerFocusing(
        *this, plannedDurationSeconds.value_or(this->plannedDurationSeconds), remaining,
        snoozeSeconds.value_or(this->snoozeSeconds)));
}

QString TimerFocusing::toString() const { return QStringLiteral("TimerFocusing(remaining: %1s)").arg(remaining); }

// Depends on the same member order as TimerFocusing: startTime must be set before startMs is
// derived from it.
TimerBreaking::TimerBreaking(std::int64_t sessionId, QDateTime startTime, std::int64_t plannedDurationSeconds,
                             std::int64_t remaining)
    : sessionId(sessionId), startTime(std::move(startTime)), startMs(this->startTime.toMSecsSinceEpoch()),
      plannedDurationSeconds(plannedDurationSeconds), remaining(remaining)
{
}

TimerBreaking::TimerBreaking(const TimerBreaking &from, std::int64_t remaining)
    : sessionId(from.sessionId), startTime(from.startTime), startMs(from.startMs),
      plannedDurationSeconds(from.plannedDurationSeconds), remaining(remaining)
{
}

std::shared_ptr<const TimerBreaking> TimerBreaking::copyWith(std::int64_t remaining) const
{
    // Plain new again, for the private constructor; only `remaining` differs from this value.
    return std::shared_ptr<const TimerBreaking>(new TimerBreaking(*this, remaining));
}

QString TimerBreaking::toString() const { return QStringLiteral("TimerBreaking(remaining: %1s)").arg(remaining); }

TimerIdle::TimerIdle(QDateTime startTime, std::optional<std::int64_t> previousBreakId,
                     std::optional<std::int64_t> naturalBreakId)
    : startTime(std::move(startTime)), previousBreakId(previousBreakId), naturalBreakId(naturalBreakId)
{
}

// Unlike the optional lengths in TimerFocusing::copyWith, none is taken literally here and clears
// the stored naturalBreakId.
std::shared_ptr<const TimerIdle> TimerIdle::copyWith(std::optional<std::int64_t> naturalBreakId) const
{
    return std::make_shared<const TimerIdle>(startTime, previousBreakId, naturalBreakId);
}

QString TimerIdle::toString() const
{
    return QStringLiteral("TimerIdle(startTime: %1)").arg(startTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
}

// Examples: 1999 ms gives 1, -500 ms gives 0 and -1500 ms gives -1. A negative result is possible,
// so callers that need a length must bound it.
std::int64_t elapsedSeconds(const QDateTime &from, const QDateTime &to) { return from.msecsTo(to) / 1000; }

std::int64_t elapsedSeconds(std::int64_t fromMs, std::int64_t toMs) { return (toMs - fromMs) / 1000; }

} // namespace lumivanta
