#pragma once
// The hours in which the application runs its cycle.
#include <QDateTime>
#include <optional>
#include <set>

namespace lumivanta {

struct WorkingHours
{
    bool enabled = false;
    std::set<int> weekdays{1, 2, 3, 4, 5}; // 1 = Monday .. 7 = Sunday
    int startMinute = 480;                 // minutes after local midnight
    int endMinute = 1080;                  // exclusive; 1440 is midnight

    bool operator==(const WorkingHours &) const = default;

    // Always true while not enabled.
    bool isWithin(const QDateTime &t) const;
    // The first working start strictly after t, looking eight days ahead; ignores `enabled`.
    std::optional<QDateTime> nextStart(const QDateTime &t) const;
    // Today's end while enabled and within the hours, else none.
    std::optional<QDateTime> endOfToday(const QDateTime &t) const;

    WorkingHours copyWith(std::optional<bool> enabled = std::nullopt, std::optional<std::set<int>> weekdays = std::nullopt,
                          std::optional<int> startMinute = std::nullopt, std::optional<int> endMinute = std::nullopt) const;
};

} // namespace lumivanta
