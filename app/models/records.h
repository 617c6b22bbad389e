/*
 * Holds the plain data that the table classes fill from result rows, together with the hashing
 * that lets records serve as keys in Qt containers. An optional field stands for a column that may
 * be NULL, a plain one for a NOT NULL column; the field type alone decides this when the table is
 * described. The initial values here are those of an empty C++ object, not the defaults the
 * database applies on insert.
 */
#pragma once
// Row records: one per table, one field per column in column order. Records are compared field by
// field (date-times by instant) and hashed over every field.
#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <cstdint>
#include <optional>

namespace lumivanta {

struct FocusSession
{
    std::int64_t id = 0;
    QDateTime startTime;
    // Empty and set values compare unequal, whatever the set value is.
    std::optional<QDateTime> endTime;
    std::int64_t plannedDurationSeconds = 0;
    std::optional<std::int64_t> actualDurationSeconds;
    bool wasCompleted = false;
    bool wasSkipped = false;
    bool wasInterrupted = false;
    std::int64_t snoozeCount = 0;
    // Summed over the day's focus rows by DailyStats::breaksSkipped(); such breaks are not looked
    // for among the break rows.
    std::int64_t skipBreakCount = 0;
    std::int64_t pointsEarned = 0;
    std::optional<QString> notes;
    std::optional<QString> tags;

    bool operator==(const FocusSession &) const = default;
};

struct BreakSession
{
    std::int64_t id = 0;
    std::optional<std::int64_t> focusSessionId;
    QDateTime startTime;
    std::optional<QDateTime> endTime;
    std::int64_t plannedDurationSeconds = 0;
    std::optional<std::int64_t> actualDurationSeconds;
    bool wasCompleted = false;
    // DailyStats::breaksEndedEarly() counts the break rows with this flag.
    bool wasSkipped = false;
    bool isLongBreak = false;
    std::int64_t snoozeCount = 0;
    QString breakType;
    std::optional<QString> healthyActivity;
    std::optional<QString> notes;

    bool operator==(const BreakSession &) const = default;
};

struct DailySummary
{
    // The key of its table; there is no separate id.
    QDateTime date;
    std::int64_t totalFocusTimeSeconds = 0;
    std::int64_t totalBreakTimeSeconds = 0;
    std::int64_t focusSessionsCompleted = 0;
    std::int64_t focusSessionsSkipped = 0;
    std::int64_t focusSessionsInterrupted = 0;
    std::int64_t breakSessionsCompleted = 0;
    std::int64_t breakSessionsSkipped = 0;
    std::int64_t naturalBreaksCount = 0;
    std::int64_t totalPointsEarned = 0;
    std::optional<double> productivityScore;
    std::optional<double> healthComplianceScore;

    bool operator==(const DailySummary &) const = default;
};

struct ProductivityGoal
{
    std::int64_t id = 0;
    QDateTime date;
    std::int64_t dailyFocusTargetSeconds = 0;
    std::int64_t dailySessionTarget = 0;
    // False in a fresh object, although the column default is 1.
    bool isActive = false;

    bool operator==(const ProductivityGoal &) const = default;
};

struct Reminder
{
    // A text key the writer has to supply, unlike the numbered ids of the other records.
    QString id;
    bool enabled = false;
    std::int64_t intervalMinutes = 0;
    std::int64_t accumulatedSeconds = 0;
    QString iconName;
    std::int64_t colorValue = 0;
    std::optional<QDateTime> lastTriggeredAt;
    std::optional<QString> title;
    std::optional<QString> message;
    // Empty in a fresh object, while a row inserted without a tone gets 'tide'.
    QString tone;
    bool hidden = false;
    std::optional<std::int64_t> activeFromMinute;
    std::optional<std::int64_t> activeUntilMinute;

    bool operator==(const Reminder &) const = default;
};

struct ReminderCompletion
{
    std::int64_t id = 0;
    QString reminderId;
    QDateTime completedAt;

    bool operator==(const ReminderCompletion &) const = default;
};

struct OnHold
{
    std::int64_t id = 0;
    QDateTime startTime;
    QDateTime plannedUntil;
    std::optional<QDateTime> endedAt;

    bool operator==(const OnHold &) const = default;
};

namespace detail {
template<typename T>
size_t hashField(const T &v, size_t seed)
{
    // The leading :: means a field type needs a qHash in the global namespace, declared before
    // this template.
    return ::qHash(v, seed);
}
template<typename T>
size_t hashField(const std::optional<T> &v, size_t seed)
{
    // An empty optional is hashed as -1. A set value may share that hash, which costs a collision
    // but no wrong match, since operator== still tells them apart.
    return v ? ::qHash(*v, seed) : ::qHash(-1, seed);
}
template<typename... T>
size_t hashFields(size_t seed, const T &...fields)
{
    // The comma fold runs left to right and each step takes the previous result: for fields a and
    // b it is combine(combine(seed, a), b). Field order therefore counts, and swapping two
    // different values normally changes the hash.
    QtPrivate::QHashCombine combine;
    ((seed = combine(seed, hashField(fields, 0))), ...);
    return seed;
}
} // namespace detail

// These overloads live in the namespace of the records so that Qt containers find them by
// argument-dependent lookup.
size_t qHash(const FocusSession &r, size_t seed = 0);
size_t qHash(const BreakSession &r, size_t seed = 0);
size_t qHash(const DailySummary &r, size_t seed = 0);
size_t qHash(const ProductivityGoal &r, size_t seed = 0);
size_t qHash(const Reminder &r, size_t seed = 0);
size_t qHash(const ReminderCompletion &r, size_t seed = 0);
size_t qHash(const OnHold &r, size_t seed = 0);

} // namespace lumivanta
