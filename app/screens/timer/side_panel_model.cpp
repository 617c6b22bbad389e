/*
 * Turns a day's stats into rhythm blocks and maps scores and counts to colours and texts.
 * rhythmOf() works in steps whose order matters: it collects focus and then break rows, drops the
 * empty ones, sorts, and only then cuts to the latest.
 */
#include "app/screens/timer/side_panel_model.h"

#include "app/l10n/app_localizations.h"
#include "app/services/health_score_colors.h"
#include "app/utils/theme_palette.h"

#include <algorithm>
#include <cmath>

namespace lumivanta {

namespace {

template<typename Row>
std::int64_t blockSeconds(const Row &row, const QDateTime &now)
{
    // A recorded duration takes precedence over the span from start to end.
    if (row.actualDurationSeconds)
        return *row.actualDurationSeconds;
    return row.startTime.secsTo(row.endTime.value_or(now));
}

} // namespace

std::vector<RhythmBlock> rhythmOf(const DailyStats &stats, const QColor &focusColour, const QColor &breakColour,
                                  const QDateTime &now)
{
    std::vector<RhythmBlock> blocks;
    for (const FocusSession &f : stats.focusSessions)
        blocks.push_back({f.startTime, blockSeconds(f, now), f.endTime ? focusColour : withOpacity(focusColour, 0.55)});
    for (const BreakSession &b : stats.breakSessions) {
        const bool faint = !b.endTime || b.breakType == QLatin1String("natural");
        blocks.push_back({b.startTime, blockSeconds(b, now), faint ? withOpacity(breakColour, 0.55) : breakColour});
    }
    // Also drops an open row that starts after `now`, as its span is negative.
    std::erase_if(blocks, [](const RhythmBlock &b) { return b.seconds < 1; });
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const RhythmBlock &a, const RhythmBlock &b) { return a.start < b.start; });
    // After sorting, the surplus at the front is the oldest: of 40 blocks the first 8 go.
    if (blocks.size() > size_t(maxRhythmBlocks))
        blocks.erase(blocks.begin(), blocks.end() - maxRhythmBlocks);
    return blocks;
}

int rhythmWidth(std::int64_t seconds)
{
    // 20 s round to 0 and are raised to 1, so a short block keeps a share; 90 s are 1.5 and give
    // 2. Clamping before the cast keeps the value within an int.
    const double minutes = std::round(double(seconds) / 60.0); // halves away from zero
    return int(std::clamp(minutes, 1.0, 1048576.0));
}

QColor sidePanelBandColour(int score) { return HealthScoreColors::band(score); }

QColor dayCellColour(const DayCell &cell, Brightness b, const QColor &divider)
{
    if (!cell.hasData)
        return divider;
    // Tested from the top down, so a score of 65 fails the first test and gets 0.62.
    if (cell.score >= 80)
        return AppColor::balmOn(b);
    if (cell.score >= 60)
        return withOpacity(AppColor::balmOn(b), 0.62);
    if (cell.score >= 40)
        return withOpacity(AppColor::balmOn(b), 0.36);
    return withOpacity(AppColor::amberOn(b), 0.55);
}

QString screenTimeText(int minutes, const AppLocalizations &texts)
{
    if (minutes < 60)
        return texts.sidePanelMinutes(minutes);
    return texts.sidePanelHoursMinutes(minutes / 60, minutes % 60);
}

} // namespace lumivanta
