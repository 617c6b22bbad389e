/*
 * Turns one snapshot of the timer's cells into the texts, colours and flags that the page draws.
 * It keeps no state between calls. Values shared by several states are worked out first, then one
 * switch arm per state fills in what differs, and whatever an arm leaves alone keeps the struct's
 * default. The current time comes in with the input, so the times shown and the period's end rest
 * on the same moment.
 */
#include "app/screens/timer/timer_display_content.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/formatting.h"
#include "app/screens/timer/countdown_text.h"
#include "app/timer/hold_times.h"
#include "app/utils/app_theme.h"
#include "app/utils/theme_palette.h"

#include <QLocale>

namespace lumivanta {

QString timerStateName(TimerState state)
{
    // "TimerState.focusing" without its type.
    return toString(state).section(QLatin1Char('.'), 1);
}

TimerDisplayContent timerDisplayContent(const TimerDisplayInput &in, const AppLocalizations &texts,
                                        const AppTheme &theme)
{
    const Brightness b = theme.brightness;
    const QColor tide = AppColor::tideOn(b), balm = AppColor::balmOn(b);
    const QColor muted = theme.colors.onSurfaceVariant;
    const QString language = texts.localeName();
    // A hold counts only in the none state, so a suspendedUntil that is still set while focusing
    // changes nothing here. The none arm may dereference it because onHold implies that it has a
    // value.
    const bool onHold = in.state == TimerState::none && in.suspendedUntil.has_value();
    // The moment the running period ends, as a time of day.
    const QString endsAt = formatTimeOfDay(language, in.now.addSecs(in.remaining));
    // With no focus rows yet the header gets no subtitle at all, rather than a count of zero.
    const std::optional<QString> sessionsLine =
        in.sessionsToday == 0 ? std::nullopt : std::optional<QString>(texts.sessionsToday(in.sessionsToday));

    TimerDisplayContent c;
    // The suffix tells ready ("none-false") from on hold ("none-true"), which share one timer
    // state.
    c.key = timerStateName(in.state) + (onHold ? QStringLiteral("-true") : QStringLiteral("-false"));
    const bool counting = in.state == TimerState::focusing || in.state == TimerState::breaking;
    // The test on total keeps out a division by zero, and the casts an integer division. With 1500
    // s in total and 300 s remaining the result is 1 - 0.2 = 0.8.
    c.progress = counting && in.total >= 1 ? 1.0 - double(in.remaining) / double(in.total) : 0.0;
    c.readout.captionColour = muted;

    switch (in.state) {
    case TimerState::none:
        c.subtitle = sessionsLine;
        if (onHold) {
            c.title = in.holdReason == HoldReason::schedule ? texts.timerOutsideWorkingHours() : texts.timerOnHold();
            c.titleColour = tide;
            c.accent = tide;
            // Upper case follows the language's own rules; in Turkish, for instance, i becomes a
            // dotted capital.
            c.readout.eyebrow = QLocale(language).toUpper(texts.timerHoldUntil());
            c.readout.eyebrowColour = tide;
            c.readout.main = formatHoldUntil(*in.suspendedUntil, language, in.now);
            c.readout.caption = texts.timerHoldCaption();
        } else {
            c.title = texts.timerReady();
            c.titleColour = muted;
            c.accent = withOpacity(tide, 0.55);
            c.active = true;
            c.readout.main = countdownText(in.focusDurationSeconds);
            c.readout.caption = texts.timerStartCaption();
        }
        break;
    case TimerState::idle:
        c.title = texts.timerAway();
        c.titleColour = balm;
        c.accent = balm;
        // A non-empty icon name is what makes the readout draw the glyph instead of figures, so
        // main stays empty in this arm.
        c.readout.awayIcon = QString::fromLatin1(awayIconName);
        c.readout.awayColour = balm;
        c.readout.caption = texts.timerIdleDetected();
        break;
    case TimerState::focusing:
        c.title = texts.timerScreenTime();
        c.titleColour = tide;
        c.subtitle = texts.timerSessionNumberToday(in.sessionsToday);
        c.accent = tide;
        c.active = c.showKnob = true;
        c.readout.main = countdownText(in.remaining);
        c.readout.caption = texts.timerBreakAt(endsAt);
        break;
    case TimerState::breaking:
        c.title = texts.timerBreak();
        c.titleColour = balm;
        c.subtitle = texts.timerBreakNumberToday(in.breaksToday);
        c.accent = balm;
        c.active = c.showKnob = c.showWaves = true;
        c.wavesLabel = texts.timerWavesBack(endsAt);
        c.wavesLabelColour = tide;
        c.readout.main = countdownText(in.remaining);
        c.readout.caption = texts.timerBackAt(endsAt);
        break;
    }
    return c;
}

} // namespace lumivanta
