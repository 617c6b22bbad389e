#pragma once
// What the timer page's display shows for the timer's cells: the header, the dial's accent and
// flags, and the readout in the dial's middle. A plain function of its inputs.
#include "app/timer/timer_state.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <optional>

namespace lumivanta {

class AppLocalizations;
struct AppTheme;

struct TimerDisplayInput
{
    TimerState state = TimerState::none;
    int remaining = 0;
    int total = 0;
    std::optional<QDateTime> suspendedUntil;
    std::optional<HoldReason> holdReason;
    // Read only in the ready state.
    int focusDurationSeconds = 0;
    int sessionsToday = 0;
    int breaksToday = 0;
    QDateTime now;
};

// The middle of the dial: texts, or the icon for the user being away.
struct TimerReadout
{
    std::optional<QString> eyebrow;
    QColor eyebrowColour;
    QString main;
    QString caption;
    QColor captionColour;
    // Set while away: the icon in `awayColour` above the caption, no main text.
    QString awayIcon;
    QColor awayColour;

    bool operator==(const TimerReadout &) const = default;
};

struct TimerDisplayContent
{
    // "<state>-<on hold>", e.g. "focusing-false": the dial cross-fades when it changes.
    QString key;
    QString title;
    QColor titleColour;
    std::optional<QString> subtitle;
    // Fraction of the period gone; not clamped.
    double progress = 0;
    QColor accent;
    bool active = false;
    bool showKnob = false;
    bool showWaves = false;
    std::optional<QString> wavesLabel;
    std::optional<QColor> wavesLabelColour;
    TimerReadout readout;
};

// "none", "idle", "focusing", "breaking".
QString timerStateName(TimerState state);

// The glyph standing for the user being away.
inline constexpr const char *awayIconName = "userRoundX";

TimerDisplayContent timerDisplayContent(const TimerDisplayInput &in, const AppLocalizations &texts,
                                        const AppTheme &theme);

} // namespace lumivanta
