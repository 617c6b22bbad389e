#pragma once
// The hours in which the application runs its cycle.
#include <set>

namespace lumivanta {

struct WorkingHours
{
    bool enabled = false;
    std::set<int> weekdays{1, 2, 3, 4, 5}; // 1 = Monday .. 7 = Sunday
    int startMinute = 480;                 // minutes after local midnight
    int endMinute = 1080;                  // exclusive

    bool operator==(const WorkingHours &) const = default;
};

} // namespace lumivanta
