/*
 * Connects each timer setting to a control and shows or hides the rows that depend on a switch.
 * The `make...` helpers bind a control to one setter of `SettingsService`; a user's change calls
 * that setter through `storeThenRedraw`, and the page then reads all values back in `redraw`.
 * Nothing is updated on the side, so a new setting needs its control in the constructor and its
 * lines in `redraw`. Idle detection and working hours are widgets of their own that store their
 * values themselves and are only redrawn from here.
 */
#include "app/screens/settings/timer_settings_screen.h"

#include "app/l10n/app_localizations.h"
#include "app/screens/settings/setting_rows.h"
#include "app/settings/settings_service.h"
#include "app/utils/app_color.h"
#include "core/detach.h"
#include "app/utils/theme_style.h"

#include <QCheckBox>
#include <QPointer>

namespace lumivanta {

namespace {

// Accent colours, the same in light and dark mode.
const QColor kLongBreakColour = hexColor(0xC9862A);
const QColor kSkipColour = hexColor(0xD2515C);
// Also the tile colour of the autostart and launch-at-login rows.
const QColor kSnoozeColour = hexColor(0x17A184);

// The value 0 stands for no limit. A highest value of 3 gives four entries: 0, 1, 2 and 3.
QList<std::pair<int, QString>> limitChoices(const AppLocalizations &t, int highest)
{
    QList<std::pair<int, QString>> choices{{0, t.timerSettingsNoLimit()}};
    for (int n = 1; n <= highest; ++n)
        choices.append({n, t.timerSettingsTimes(n)});
    return choices;
}

} // namespace

TimerSettingsScreen::TimerSettingsScreen(Deps deps, QWidget *parent)
    : SettingsPage(parent),
      _deps(std::move(deps)),
      _lengths(new SettingsSection),
      _longBreakSection(new SettingsSection),
      _advanced(new SettingsSection),
      _behavior(new SettingsSection)
{
    // Only the starting colour of the two tiles; `redraw` sets it again when the theme changes.
    const QColor primary = currentTheme().colors.primary;
    _focus = makeSlider("timer", primary, 2, 60, &SettingsService::setFocusDuration);
    _break = makeSlider("coffee", primary, 1, 30, &SettingsService::setBreakDuration);
    _lengths->addRow(_focus);
    _lengths->addRow(_break);

    _longBreaks = makeSwitch(&SettingsService::setLongBreakEnabled);
    _longBreaksRow = new SettingItem(QStringLiteral("hourglass"), kLongBreakColour, _longBreaks);
    _longBreak = makeSlider("timerReset", kLongBreakColour, 5, 60, &SettingsService::setLongBreakDuration);
    _interval = makeDropdown(&SettingsService::setLongBreakInterval);
    _intervalRow = new SettingItem(QStringLiteral("repeat"), kLongBreakColour, _interval);
    _longBreakSection->addRow(_longBreaksRow);
    _longBreakSection->addRow(_longBreak);
    _longBreakSection->addRow(_intervalRow);

    _allowSkip = makeSwitch(&SettingsService::setAllowSkipBreaks);
    _allowSkipRow = new SettingItem(QStringLiteral("skipForward"), kSkipColour, _allowSkip);
    _skipLimit = makeDropdown(&SettingsService::setSkipBreakLimit);
    _skipLimitRow = new SettingItem(QStringLiteral("hash"), kSkipColour, _skipLimit);
    _allowSnooze = makeSwitch(&SettingsService::setAllowSnoozeBreaks);
    _allowSnoozeRow = new SettingItem(QStringLiteral("skipForward"), kSnoozeColour, _allowSnooze);
    _snooze = makeSlider("alarmClockPlus", kSnoozeColour, 3, 7, &SettingsService::setSnoozeMinutes);
    _snoozeLimit = makeDropdown(&SettingsService::setSnoozeBreakLimit);
    _snoozeLimitRow = new SettingItem(QStringLiteral("hash"), kSnoozeColour, _snoozeLimit);
    _advanced->addRow(_allowSkipRow);
    _advanced->addRow(_skipLimitRow);
    _advanced->addDivider();
    _advanced->addRow(_allowSnoozeRow);
    _advanced->addRow(_snooze);
    _advanced->addRow(_snoozeLimitRow);

    _autostart = makeSwitch(&SettingsService::setAutostartEnabled);
    _autostartRow = new SettingItem(QStringLiteral("play"), kSnoozeColour, _autostart);
    _launchAtLogin = makeSwitch(&SettingsService::setAutostartupEnabled);
    _launchAtLoginRow = new SettingItem(QStringLiteral("play"), kSnoozeColour, _launchAtLogin);
    // The braces fill `Deps` by position, so they rely on the order of its fields.
    _idle = new IdleDetectionSettings({_deps.settings, _deps.updateIdleSettings});
    _behavior->addRow(_autostartRow);
    _behavior->addDivider();
    _behavior->addRow(_launchAtLoginRow);
    _behavior->addDivider();
    _behavior->addRow(_idle);

    _workingHours = new WorkingHoursSettings({_deps.settings, _deps.applyWorkingHours});

    addToColumn(_lengths);
    addToColumn(_longBreakSection);
    addToColumn(_advanced);
    addToColumn(_behavior);
    addToColumn(_workingHours);
    // Fills in all texts, values and row visibilities, so every control above must exist by now.
    redraw();
}

// The setter has already been called when its task arrives here; this only waits for the end. Both
// parameters are taken by value so that they live in the coroutine while it is suspended. A write
// that throws skips the redraw, and a switch then still shows its old state.
QCoro::Task<> TimerSettingsScreen::storeThenRedraw(QPointer<TimerSettingsScreen> page, QCoro::Task<> write)
{
    co_await std::move(write);
    // Null when the page was destroyed during the write.
    if (page)
        page->redraw();
}

QCheckBox *TimerSettingsScreen::makeSwitch(QCoro::Task<> (SettingsService::*setter)(bool))
{
    // The plain `this` turns into a `QPointer` in the call to `storeThenRedraw`, before anything
    // can suspend. The service pointer is copied into the callback, which therefore does not go
    // through `_deps`.
    return makeSettingSwitch(this, [page = this, settings = _deps.settings, setter](bool on) { detach(storeThenRedraw(page, (settings->*setter)(on))); });
}

SettingDropdown *TimerSettingsScreen::makeDropdown(QCoro::Task<> (SettingsService::*setter)(int))
{
    // Choosing the current entry again also reports, so the same value may be written once more.
    return new SettingDropdown([page = this, settings = _deps.settings, setter](int value) { detach(storeThenRedraw(page, (settings->*setter)(value))); });
}

MinuteSliderItem *TimerSettingsScreen::makeSlider(const char *icon, QColor colour, int minimum, int maximum,
                                                  QCoro::Task<> (SettingsService::*setter)(int))
{
    // The slider reports while it is dragged, so a drag from 25 to 28 can start a write for each
    // minute it passes. The badge follows when the redraw after a write calls `show`.
    return new MinuteSliderItem(QLatin1String(icon), colour, minimum, maximum, [page = this, settings = _deps.settings, setter](int minutes) {
        detach(storeThenRedraw(page, (settings->*setter)(minutes)));
    });
}

// Can run at any time and any number of times: the `show` functions and `showSwitch` report
// nothing back, so a redraw never causes a write.
void TimerSettingsScreen::redraw()
{
    const AppLocalizations &t = AppLocalizations::of(this);
    const SettingsService &s = *_deps.settings;
    const QColor primary = currentTheme().colors.primary;
    // The slider rows keep this function for their bubbles and call it after `redraw` has
    // returned. It refers to the localizations object, which has to live until the next redraw
    // replaces the function.
    const auto minutes = [&t](int m) { return t.timerSettingsMinutes(m); };
    setHeadingText(t.timerSettingsTitle());

    // The first card has no title; the empty heading still takes up its line.
    _lengths->setHeading(QString());
    _focus->tile()->setColour(primary);
    _focus->setTexts(t.timerSettingsFocusDuration(), t.timerSettingsFocusDurationSubtitle());
    _focus->show(s.focusDurationMinutes(), minutes);
    _break->tile()->setColour(primary);
    _break->setTexts(t.timerSettingsBreakDuration(), t.timerSettingsBreakDurationSubtitle());
    _break->show(s.breakDurationMinutes(), minutes);

    const bool longBreaks = s.longBreakEnabled();
    _longBreakSection->setHeading(t.timerSettingsLongBreakSection());
    _longBreaksRow->setTexts(t.timerSettingsEnableLongBreaks(), t.timerSettingsEnableLongBreaksSubtitle());
    showSwitch(_longBreaks, longBreaks);
    // Hidden rows are filled as well, so they are up to date the moment the switch brings them
    // back.
    _longBreak->setVisible(longBreaks);
    _longBreak->setTexts(t.timerSettingsLongBreakDuration(), t.timerSettingsLongBreakDurationSubtitle());
    _longBreak->show(s.longBreakDurationMinutes(), minutes);
    _intervalRow->setVisible(longBreaks);
    _intervalRow->setTexts(t.timerSettingsLongBreakInterval(), t.timerSettingsLongBreakIntervalSubtitle());
    // Offers every 2nd to every 6th session, five entries. A stored interval outside that range
    // leaves the dropdown without a selection.
    QList<std::pair<int, QString>> intervals;
    for (int n = 2; n <= 6; ++n)
        intervals.append({n, t.timerSettingsEverySessions(n)});
    _interval->show(intervals, s.longBreakInterval());

    const bool skip = s.allowSkipBreaks();
    const bool snooze = s.allowSnoozeBreaks();
    _advanced->setHeading(t.timerSettingsAdvancedSection());
    _allowSkipRow->setTexts(t.timerSettingsAllowSkip(), t.timerSettingsAllowSkipSubtitle());
    showSwitch(_allowSkip, skip);
    _skipLimitRow->setVisible(skip);
    _skipLimitRow->setTexts(t.timerSettingsSkipLimit(), t.timerSettingsSkipLimitSubtitle());
    // Skipping can be limited to at most 3 times, snoozing further down to at most 5.
    _skipLimit->show(limitChoices(t, 3), s.skipBreakLimit());
    _allowSnoozeRow->setTexts(t.timerSettingsAllowSnooze(), t.timerSettingsAllowSnoozeSubtitle());
    showSwitch(_allowSnooze, snooze);
    _snooze->setVisible(snooze);
    _snooze->setTexts(t.timerSettingsSnoozeDuration(), t.timerSettingsSnoozeDurationSubtitle());
    _snooze->show(s.snoozeMinutes(), minutes);
    _snoozeLimitRow->setVisible(snooze);
    _snoozeLimitRow->setTexts(t.timerSettingsSnoozeLimit(), t.timerSettingsSnoozeLimitSubtitle());
    _snoozeLimit->show(limitChoices(t, 5), s.snoozeBreakLimit());

    _behavior->setHeading(t.timerSettingsBehaviorSection());
    _autostartRow->setTexts(t.timerSettingsAutoStart(), t.timerSettingsAutoStartSubtitle());
    showSwitch(_autostart, s.autostartEnabled());
    _launchAtLoginRow->setTexts(t.timerSettingsLaunchAtLogin(), t.timerSettingsLaunchAtLoginSubtitle());
    showSwitch(_launchAtLogin, s.autostartupEnabled());

    // These two are not settings pages and do not get this page's `changeEvent`, so the new
    // language and theme are passed on by hand.
    _idle->redraw();
    _workingHours->redraw();
}

} // namespace lumivanta
