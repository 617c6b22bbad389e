/*
 * Hands out the fixed wording of the statistics page through free functions that need no object,
 * translator or start-up step. No function takes a language, so switching the language of the user
 * interface leaves this wording as it is. Only the weekday lookup takes an argument; the other
 * functions return the same text on each call.
 */
#pragma once
// The statistics page's texts: English in every language.
#include <QString>

namespace lumivanta::StatisticsTexts {

// QStringLiteral lays the characters out at compile time, so calling such a function copies no
// text. Being inline, the definitions can be included by several source files without clashing at
// link time.
inline QString title() { return QStringLiteral("Statistics"); }
inline QString refreshStatistics() { return QStringLiteral("Refresh statistics"); }
inline QString screenTimeSessions() { return QStringLiteral("Screen Time Sessions"); }
inline QString breakSessions() { return QStringLiteral("Break Sessions"); }
inline QString workRestBalance() { return QStringLiteral("Work-Rest Balance"); }
inline QString sessionsToday() { return QStringLiteral("Sessions Today"); }
inline QString sessionsTodayCaption() { return QStringLiteral("Completed screen time sessions"); }
inline QString totalScreenTime() { return QStringLiteral("Total Screen Time"); }
inline QString totalScreenTimeCaption() { return QStringLiteral("Hours:Minutes on screen"); }
inline QString sessionsCount() { return QStringLiteral("Sessions Count"); }
inline QString sessionsCountCaption() { return QStringLiteral("Total sessions logged"); }
inline QString breaksTaken() { return QStringLiteral("Breaks Taken"); }
inline QString breaksTakenCaption() { return QStringLiteral("Total break sessions"); }
inline QString totalBreakTime() { return QStringLiteral("Total Break Time"); }
inline QString totalBreakTimeCaption() { return QStringLiteral("Hours:Minutes resting"); }
inline QString naturalBreaks() { return QStringLiteral("Natural Breaks"); }
inline QString naturalBreaksCaption() { return QStringLiteral("Auto-detected idle breaks"); }
inline QString totalActiveTime() { return QStringLiteral("Total Active Time"); }
inline QString totalActiveTimeCaption() { return QStringLiteral("Screen time + Break time"); }
inline QString restRatio() { return QStringLiteral("Rest Ratio"); }
inline QString restRatioCaption() { return QStringLiteral("Break to screen time ratio"); }
inline QString healthScore() { return QStringLiteral("Health Score"); }
inline QString healthScoreCaption() { return QStringLiteral("Daily wellness score"); }
inline QString trendTitle() { return QStringLiteral("Health Score Trend"); }
inline QString refresh() { return QStringLiteral("Refresh"); }
inline QString noData() { return QStringLiteral("No health score data yet"); }
inline QString today() { return QStringLiteral("Today"); }
// Weekday 1 is Monday.
inline QString weekday(int weekday)
{
    static const char *const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // Weekday 1 becomes index 0, "Mon", and 7 becomes index 6, "Sun"; 8 wraps round to "Mon". The
    // weekday has to be 1 or more. The names are plain char arrays, so a new QString is built
    // here.
    return QString::fromLatin1(names[(weekday - 1) % 7]);
}
inline QString excellent() { return QStringLiteral("Excellent"); }
inline QString good() { return QStringLiteral("Good"); }
inline QString fair() { return QStringLiteral("Fair"); }
inline QString poor() { return QStringLiteral("Poor"); }

} // namespace lumivanta::StatisticsTexts
