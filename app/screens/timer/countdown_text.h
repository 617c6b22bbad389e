#pragma once
// A number of seconds as the countdowns show it: whole minutes with at least two digits, a
// colon, the seconds with two digits ("01:05", "100:00"); minutes never wrap at the hour.
#include <QString>
#include <cstdint>

namespace lumivanta {

// Negative seconds show as "00:00".
QString countdownText(std::int64_t seconds);

} // namespace lumivanta
