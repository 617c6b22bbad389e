#pragma once
// What the timer's side panel shows, apart from the views: the day cells of the strip, today's
// rhythm blocks, and the colours and texts that depend on a score or a count.
#include "app/models/daily_stats.h"
#include "app/utils/app_color.h"

#include <QColor>
#include <QDateTime>
#include <vector>

namespace lumivanta {

class AppLocalizations;

struct DayCell
{
    int score = 0;
    bool hasData = false;
    bool operator==(const DayCell &) const = default;
};
// Every day without data.
inline constexpr DayCell noDataCell{0, false};

struct RhythmBlock
{
    QDateTime start;
    std::int64_t seconds = 0;
    QColor color;
};

// At most this many blocks are drawn, the latest ones.
inline constexpr int maxRhythmBlocks = 32;

// Today's focus rows and break rows as blocks in start order; a row without an end runs to `now`
// and is drawn at 55 %, like a natural break.
std::vector<RhythmBlock> rhythmOf(const DailyStats &stats, const QColor &focusColour, const QColor &breakColour,
                                  const QDateTime &now);
// A block's share of the bar: its minutes rounded (halves away from zero), 1 to 1,048,576.
int rhythmWidth(std::int64_t seconds);

// The score card's band colour: below 40 rose, 40 to 69 amber, 70 and above balm (fixed values).
QColor sidePanelBandColour(int score);
// A square of the strip: by score for a day with data, the divider colour without.
QColor dayCellColour(const DayCell &cell, Brightness brightness, const QColor &divider);
// "{m} m" under an hour, else "{h} h {m} m".
QString screenTimeText(int minutes, const AppLocalizations &texts);

} // namespace lumivanta
