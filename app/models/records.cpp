/*
 * Passes the fields of each row record to detail::hashFields, which folds them into one value
 * starting from the caller's seed. The argument lists are written by hand while operator== is
 * defaulted: a new struct field joins the comparison by itself but has to be added here as well.
 * Leaving one out keeps equal records on equal hashes, yet records that differ only in that field
 * would then collide.
 */
#include "app/models/records.h"

namespace lumivanta {

size_t qHash(const FocusSession &r, size_t seed)
{
    return detail::hashFields(seed, r.id, r.startTime, r.endTime, r.plannedDurationSeconds, r.actualDurationSeconds,
                              r.wasCompleted, r.wasSkipped, r.wasInterrupted, r.snoozeCount, r.skipBreakCount,
                              r.pointsEarned, r.notes, r.tags);
}

size_t qHash(const BreakSession &r, size_t seed)
{
    return detail::hashFields(seed, r.id, r.focusSessionId, r.startTime, r.endTime, r.plannedDurationSeconds,
                              r.actualDurationSeconds, r.wasCompleted, r.wasSkipped, r.isLongBreak, r.snoozeCount,
                              r.breakType, r.healthyActivity, r.notes);
}

size_t qHash(const DailySummary &r, size_t seed)
{
    // Both scores are optional, and a missing score is not the same as 0.0: the two compare
    // unequal and are hashed through different branches of hashField.
    return detail::hashFields(seed, r.date, r.totalFocusTimeSeconds, r.totalBreakTimeSeconds, r.focusSessionsCompleted,
                              r.focusSessionsSkipped, r.focusSessionsInterrupted, r.breakSessionsCompleted,
                              r.breakSessionsSkipped, r.naturalBreaksCount, r.totalPointsEarned, r.productivityScore,
                              r.healthComplianceScore);
}

size_t qHash(const ProductivityGoal &r, size_t seed)
{
    return detail::hashFields(seed, r.id, r.date, r.dailyFocusTargetSeconds, r.dailySessionTarget, r.isActive);
}

size_t qHash(const Reminder &r, size_t seed)
{
    return detail::hashFields(seed, r.id, r.enabled, r.intervalMinutes, r.accumulatedSeconds, r.iconName, r.colorValue,
                              r.lastTriggeredAt, r.title, r.message, r.tone, r.hidden, r.activeFromMinute,
                              r.activeUntilMinute);
}

size_t qHash(const ReminderCompletion &r, size_t seed)
{
    return detail::hashFields(seed, r.id, r.reminderId, r.completedAt);
}

size_t qHash(const OnHold &r, size_t seed)
{
    return detail::hashFields(seed, r.id, r.startTime, r.plannedUntil, r.endedAt);
}

} // namespace lumivanta
