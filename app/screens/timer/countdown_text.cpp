/*
 * Clamps the seconds at zero, then splits them by 60 and pads both parts: 3725 gives "62:05".
 */
#include "app/screens/timer/countdown_text.h"

#include <algorithm>

namespace lumivanta {

QString countdownText(std::int64_t seconds)
{
    const std::int64_t s = std::max<std::int64_t>(seconds, 0);
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace lumivanta
