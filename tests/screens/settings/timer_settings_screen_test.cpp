/*
 * Checks the timer settings page block by block: sliders, dependent rows, limits, switches, idle
 * detection and working hours. A control writes to the settings first, and only then are the
 * timer's callbacks run, which the tests see as entries in a call log. Several tests set a stored
 * value and then build a page, because a page takes its starting state from the settings. Others
 * make writes fail and expect the controls to return to what is stored.
 */
#include "app/screens/settings/setting_rows.h"
#include "app/screens/settings/timer_settings_screen.h"
#include "app/screens/settings/weekday_picker.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/grouped_row.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/snack_bar.h"
#include "tests/support/settings_page_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

using namespace lumivanta;
using test::SettingsPageTest;

namespace {

// Holds one page for the tests that need just one; the others build extra pages over the same
// settings to see how a changed stored value is read.
class TimerSettings : public test::SettingsPageTest
{
protected:
    // Builds the page on first use, so a test can store values beforehand and have the page start
    // from them. Later calls return the same page and do not build it again.
    TimerSettingsScreen &page()
    {
        if (!_page) {
            TimerSettingsScreen::Deps deps;
            deps.settings = settings.get();
            deps.updateIdleSettings = [this] { calls << QStringLiteral("updateIdleSettings"); };
            deps.applyWorkingHours = [this]() -> QCoro::Task<bool> {
                calls << QStringLiteral("applyWorkingHours");
                // Takes the hours from the settings during the call, so a test can tell whether
                // the change had been stored by then.
                appliedWith = settings->workingHours();
                co_return false;
            };
            _page = std::make_unique<TimerSettingsScreen>(std::move(deps));
            _page->resize(800, 900);
            _page->show();
        }
        return *_page;
    }
    // Goes through page(), so the first call also builds the page; any stored value it should
    // start from must be set earlier.
    WorkingHoursSettings &hours() { return *page().workingHoursSettings(); }
    IdleDetectionSettings &idle() { return *page().idleSettings(); }

    std::optional<WorkingHours> appliedWith;

private:
    std::unique_ptr<TimerSettingsScreen> _page;
};

struct SliderCase
{
    const char *key;
    // A pointer to the page's accessor, so that one loop can check different sliders on a page
    // made anew for each case.
    MinuteSliderItem *(TimerSettingsScreen::*row)() const;
    int stored;
    int shown;
};

TEST_F(TimerSettings, sliders_show_the_stored_value_clamped_and_write_only_new_whole_minutes)
{
    // The stored and the shown value differ where the slider's range ends: 75 is shown as 60, 1 as
    // 2 and a break of 45 as 30, while 5 lies inside its range.
    const SliderCase cases[] = {
        {"focus_duration_minutes", &TimerSettingsScreen::focusRow, 75, 60},
        {"focus_duration_minutes", &TimerSettingsScreen::focusRow, 1, 2},
        {"break_duration_minutes", &TimerSettingsScreen::breakRow, 45, 30},
        {"snooze_minutes", &TimerSettingsScreen::snoozeRow, 5, 5},
    };
    for (const SliderCase &c : cases) {
        SCOPED_TRACE(c.key);
        setPref(c.key, c.stored);
        // The empty braces leave both callbacks unset, as this page is only looked at.
        TimerSettingsScreen screen({settings.get(), {}, {}});
        MinuteSliderItem *row = (screen.*c.row)();
        EXPECT_EQ(row->slider()->value(), c.shown);
        EXPECT_EQ(row->badge()->text(), QStringLiteral("%1 min").arg(c.shown));
        EXPECT_EQ(pref(c.key).toInt(), c.stored) << "opening the page writes nothing";
    }

    // A slow drag of the focus slider from 20 to 23 writes 21, 22 and 23.
    setPref("focus_duration_minutes", 20);
    BubbleSlider *slider = page().focusRow()->slider();
    for (int minute = 21; minute <= 23; ++minute) {
        slider->setValue(minute);
        EXPECT_EQ(pref("focus_duration_minutes").toInt(), minute);
    }
    EXPECT_EQ(page().focusRow()->badge()->text(), QStringLiteral("23 min"));
    prefs->writeFailure = QStringLiteral("no writes expected");
    // The slider already stands at 23. Any write would fail now, so the absence of an error shows
    // that none was tried.
    slider->setValue(23);
    EXPECT_TRUE(uncaught.isEmpty());
}

TEST_F(TimerSettings, rows_that_depend_on_a_switch_are_hidden_and_keep_their_values)
{
    EXPECT_TRUE(page().longBreakRow()->isHidden());
    EXPECT_TRUE(page().intervalRow()->isHidden());
    page().longBreakSwitch()->click();
    EXPECT_EQ(pref("long_break_enabled"), QVariant(true));
    EXPECT_TRUE(page().longBreakSwitch()->isChecked());
    EXPECT_FALSE(page().intervalRow()->isHidden());
    EXPECT_EQ(page().longBreakRow()->badge()->text(), QStringLiteral("15 min"));
    EXPECT_EQ(page().intervalDropdown()->currentText(), QStringLiteral("Every 4 sessions"));

    // The value 6 is looked up as item data, so the test does not depend on its place in the list
    // or on its wording.
    page().intervalDropdown()->activated(page().intervalDropdown()->findData(6));
    EXPECT_EQ(pref("long_break_interval_sessions").toInt(), 6);
    page().longBreakSwitch()->click();
    EXPECT_TRUE(page().intervalRow()->isHidden());
    // Switching long breaks off hides the row but leaves the chosen 6 stored for the next time.
    EXPECT_EQ(pref("long_break_interval_sessions").toInt(), 6);

    // Both switches start on, so one click each turns them off and hides the rows that depend on
    // them.
    page().skipSwitch()->click();
    page().snoozeSwitch()->click();
    EXPECT_TRUE(page().skipLimitRow()->isHidden());
    EXPECT_TRUE(page().snoozeRow()->isHidden());
    EXPECT_TRUE(page().snoozeLimitRow()->isHidden());
    EXPECT_EQ(pref("allow_skip_breaks"), QVariant(false));
    EXPECT_EQ(pref("allow_snooze_breaks"), QVariant(false));
}

TEST_F(TimerSettings, limit_dropdowns_select_the_stored_value_or_none)
{
    setPref("skip_break_limit", 5);
    SettingDropdown *skip = page().skipLimitDropdown();
    SettingDropdown *snooze = page().snoozeLimitDropdown();
    // A stored 5 is not among the four choices. The box then selects nothing, instead of showing a
    // limit that is not in force.
    EXPECT_EQ(skip->currentIndex(), -1);
    EXPECT_EQ(skip->count(), 4);
    EXPECT_EQ(snooze->count(), 6);
    EXPECT_EQ(snooze->itemText(0), QStringLiteral("No limit"));
    EXPECT_EQ(snooze->itemText(1), QStringLiteral("1 time"));
    EXPECT_EQ(snooze->itemText(4), QStringLiteral("4 times"));
    EXPECT_EQ(snooze->currentText(), QStringLiteral("3 times"));

    skip->activated(skip->findData(1));
    // The data value 0 stands for "No limit".
    snooze->activated(snooze->findData(0));
    EXPECT_EQ(pref("skip_break_limit").toInt(), 1);
    EXPECT_EQ(pref("snooze_break_limit").toInt(), 0);
    EXPECT_EQ(skip->currentText(), QStringLiteral("1 time"));
}

TEST_F(TimerSettings, switches_store_and_launch_at_login_changes_the_login_item)
{
    page().autostartSwitch()->click();
    EXPECT_EQ(pref("autostart_enabled"), QVariant(true));

    page().launchAtLoginSwitch()->click();
    // The login item does not change within the click itself, so each click is followed by a wait
    // before the stored value, the item and the switch are compared.
    settleLoginItem(true);
    settle(300);
    EXPECT_EQ(pref("autostartup_enabled"), QVariant(true));
    EXPECT_TRUE(loginItem->enabled);
    EXPECT_TRUE(page().launchAtLoginSwitch()->isChecked());
    page().launchAtLoginSwitch()->click();
    settleLoginItem(false);
    settle(300);
    EXPECT_FALSE(loginItem->enabled);
    EXPECT_FALSE(page().launchAtLoginSwitch()->isChecked());
}

TEST_F(TimerSettings, a_failed_write_fails_the_change_and_the_controls_keep_the_stored_values)
{
    // The page is built before writes start to fail, so the errors counted below come from the
    // three changes alone.
    page();
    prefs->writeFailure = QStringLiteral("disk full");
    page().autostartSwitch()->click();
    page().focusRow()->slider()->setValue(30);
    page().idleSettings()->enableSwitch()->click();
    ASSERT_EQ(uncaught.size(), 3);
    EXPECT_TRUE(uncaught[0].contains(QStringLiteral("disk full")));
    uncaught.clear();
    EXPECT_FALSE(page().autostartSwitch()->isChecked());
    // Idle detection starts on, so its unchanged state is a checked switch, while autostart stays
    // unchecked.
    EXPECT_TRUE(page().idleSettings()->enableSwitch()->isChecked());
    EXPECT_TRUE(calls.isEmpty()) << "the timer hears of no change that was not stored";
}

TEST_F(TimerSettings, the_idle_switch_stores_updates_the_timer_and_says_so)
{
    idle().enableSwitch()->click();
    EXPECT_EQ(pref("idle_detection_enabled"), QVariant(false));
    EXPECT_EQ(calls, QStringList{QStringLiteral("updateIdleSettings")});
    EXPECT_TRUE(idle().thresholdBlock()->isHidden());
    EXPECT_TRUE(idle().notificationRow()->isHidden());
    ASSERT_NE(SnackBar::shownIn(&page()), nullptr);
    EXPECT_EQ(SnackBar::shownIn(&page())->text(), QStringLiteral("❌ Idle detection disabled"));
    // Switching detection off must not store a threshold the user never chose.
    EXPECT_FALSE(hasPref("idle_threshold_seconds"));

    idle().enableSwitch()->click();
    EXPECT_EQ(SnackBar::shownIn(&page())->text(), QStringLiteral("✅ Idle detection enabled"));
    idle().notificationSwitch()->click();
    EXPECT_EQ(pref("notification_on_idle_reset"), QVariant(false));
    // One call each for switching off, switching on and changing the notification.
    EXPECT_EQ(calls.size(), 3);
}

TEST_F(TimerSettings, the_threshold_moves_in_thirty_second_steps)
{
    struct Case { int stored; QString badge; };
    // 990 seconds are 16 minutes and 30 seconds. 45 lies between two slider steps, yet the badge
    // shows the stored value, and drawing it must not write a rounded one back.
    for (const Case &c : {Case{990, QStringLiteral("16m 30s")}, Case{45, QStringLiteral("45s")}, Case{300, QStringLiteral("5m")}}) {
        setPref("idle_threshold_seconds", c.stored);
        idle().redraw();
        EXPECT_EQ(idle().thresholdBadge()->text(), c.badge);
        EXPECT_EQ(pref("idle_threshold_seconds").toInt(), c.stored);
    }
    // Position n stands for 30 + 30 × n seconds, so 540 seconds are at position 17 and the upper
    // end of 1800 is at position 59.
    idle().thresholdSlider()->setValue((540 - 30) / 30);
    EXPECT_EQ(pref("idle_threshold_seconds").toInt(), 540);
    EXPECT_EQ(idle().thresholdBadge()->text(), QStringLiteral("9m"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("updateIdleSettings")});
    idle().thresholdSlider()->setValue(idle().thresholdSlider()->maximum());
    EXPECT_EQ(pref("idle_threshold_seconds").toInt(), 1800);
    EXPECT_EQ(idle().thresholdBadge()->text(), QStringLiteral("30m"));
}

TEST_F(TimerSettings, working_hours_are_shown_stored_and_then_applied)
{
    hours().enableSwitch()->click();
    EXPECT_EQ(calls, QStringList{QStringLiteral("applyWorkingHours")});
    // The callback saw the hours as already enabled, which it could not if it had run before the
    // write.
    ASSERT_TRUE(appliedWith.has_value());
    EXPECT_TRUE(appliedWith->enabled) << "applied after it was stored";
    EXPECT_EQ(pref("working_hours_days").toString(), QStringLiteral("1,2,3,4,5"));
    EXPECT_EQ(pref("working_hours_start_minute").toInt(), 480);
    EXPECT_EQ(hours().switchRow()->subtitleLabel()->text(), QStringLiteral("08:00–18:00"));
}

TEST_F(TimerSettings, the_weekday_picker_adds_days_and_keeps_the_last_one)
{
    // Stored before the first use of hours(), since the picker exists only while working hours are
    // on.
    setPref("working_hours_enabled", true);
    tap(hours().weekdayPicker()->toggle(6));
    EXPECT_EQ(pref("working_hours_days").toString(), QStringLiteral("1,2,3,4,5,6"));
    EXPECT_TRUE(hours().weekdayPicker()->toggle(6)->isSelected());

    setPref("working_hours_days", QStringLiteral("3"));
    // A page of its own, which starts from Wednesday as the only day. It needs its own callback to
    // be able to show that no call is made.
    TimerSettingsScreen second({settings.get(), {}, [this]() -> QCoro::Task<bool> {
                                    calls << QStringLiteral("applyWorkingHours");
                                    co_return false;
                                }});
    second.show();
    calls.clear();
    // This is the last selected day, so the tap must neither change the stored list nor reach the
    // timer.
    tap(second.workingHoursSettings()->weekdayPicker()->toggle(3));
    EXPECT_EQ(pref("working_hours_days").toString(), QStringLiteral("3"));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(TimerSettings, steppers_keep_the_start_before_the_end)
{
    setPref("working_hours_enabled", true);
    ValueStepper<int> *start = hours().startStepper();
    ValueStepper<int> *end = hours().endStepper();
    // Taps until the button refuses. The end is at 18:00, so the start may go no further than one
    // half-hour step below it, 17:30.
    while (start->plusButton()->isTappable())
        tap(start->plusButton());
    EXPECT_EQ(start->value(), 17 * 60 + 30);
    // The start now stands at 17:30, so the end cannot move down even once.
    while (end->minusButton()->isTappable())
        tap(end->minusButton());
    EXPECT_EQ(end->value(), 18 * 60);
    EXPECT_EQ(pref("working_hours_start_minute").toInt(), 17 * 60 + 30);

    setPref("working_hours_start_minute", 480);
    setPref("working_hours_end_minute", 1080);
    // A new page picks up the values just stored, 08:00 to 18:00, for the same check from the
    // other side: the end stops at 08:30.
    TimerSettingsScreen fresh({settings.get(), {}, {}});
    fresh.show();
    WorkingHoursSettings &block = *fresh.workingHoursSettings();
    while (block.endStepper()->minusButton()->isTappable())
        tap(block.endStepper()->minusButton());
    EXPECT_EQ(block.endStepper()->value(), 8 * 60 + 30);
    while (block.endStepper()->plusButton()->isTappable())
        tap(block.endStepper()->plusButton());
    // Minute 1440 is the end of the day. The stepper writes it as 24:00 while the subtitle writes
    // 00:00, and it is stored as 1440, not as 0, which would lie before the start.
    EXPECT_EQ(block.endStepper()->label()->text(), QStringLiteral("24:00"));
    EXPECT_EQ(block.switchRow()->subtitleLabel()->text(), QStringLiteral("08:00–00:00"));
    EXPECT_EQ(pref("working_hours_end_minute").toInt(), 1440);

    // 08:05 is not on the half-hour grid, so the stepper has no neighbouring value to go to and
    // both buttons are inert.
    setPref("working_hours_start_minute", 485);
    TimerSettingsScreen offGrid({settings.get(), {}, {}});
    EXPECT_FALSE(offGrid.workingHoursSettings()->startStepper()->minusButton()->isTappable());
    EXPECT_FALSE(offGrid.workingHoursSettings()->startStepper()->plusButton()->isTappable());
}

TEST_F(TimerSettings, a_failed_working_hours_write_shows_the_stored_hours_again)
{
    // Built while writes still work, so the one error below belongs to the click.
    page();
    prefs->writeFailure = QStringLiteral("disk full");
    hours().enableSwitch()->click();
    ASSERT_EQ(uncaught.size(), 1);
    uncaught.clear();
    EXPECT_FALSE(hours().hours().enabled);
    EXPECT_FALSE(hours().enableSwitch()->isChecked());
    // With the hours back to off there must be no picker either, so the block does not remain half
    // open after the failed change.
    EXPECT_EQ(hours().weekdayPicker(), nullptr);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(TimerSettings, weekday_labels_follow_the_language)
{
    const QStringList en{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    const QStringList de{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int day = 1; day <= 7; ++day) {
        // Days are numbered from 1 to 7 beginning with Monday, while the lists count from 0, hence
        // day - 1.
        EXPECT_EQ(WeekdayPicker::dayLabel(QStringLiteral("en"), day), en[day - 1]);
        EXPECT_EQ(WeekdayPicker::dayLabel(QStringLiteral("de"), day), de[day - 1]);
    }
}

} // namespace
