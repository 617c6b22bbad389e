/*
 * Checks the sheet that puts the timer on hold, first its time arithmetic and then its behaviour
 * on a window. The arithmetic tests call static functions with fixed times and need no widget. The
 * fixture hands the sheet a fake clock and two coroutines. A tap on the hold button reaches
 * putOnHold, which notes the end in the fixture, waits, and may throw. Tests set these members
 * before the action that reads them, then let events run before they look at the sheet again.
 */
#include "app/l10n/locale_frame.h"
#include "app/screens/timer/on_hold_sheet.h"
#include "app/screens/timer/stop_session_dialog.h"
#include "core/errors.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/pill_button.h"
#include "tests/support/fake_clock.h"
#include "tests/support/settings_page_fixture.h"
#include "tests/support/wait.h"

#include <QCoroTimer>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace std::chrono_literals;

namespace {

// Times lie in March 2026, where the 4th is a Wednesday and the 5th a Thursday.
QDateTime on(int day, int hour, int minute, int second = 0) { return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second)); }

// Seconds go first, then the minutes are rounded. 15:00:10 therefore stays at 15:00 instead of
// moving to 15:15, and the result can lie a few seconds before the input. 23:50 rolls over into
// the next day.
TEST(OnHoldSheetTimes, round_up_goes_to_the_next_quarter_hour_and_drops_the_seconds)
{
    const std::pair<QDateTime, QDateTime> cases[] = {
        {on(4, 15, 7, 42), on(4, 15, 15)},
        {on(4, 15, 0, 10), on(4, 15, 0)},
        {on(4, 14, 46), on(4, 15, 0)},
        {on(4, 23, 50), on(5, 0, 0)},
        {on(5, 0, 50), on(5, 1, 0)},
    };
    for (const auto &[t, rounded] : cases)
        EXPECT_EQ(OnHoldSheet::_roundUp(t), rounded) << t.toString(Qt::ISODate).toStdString();
}

TEST(OnHoldSheetTimes, choices_run_from_a_quarter_hour_ahead_to_midnight_with_the_chosen_end)
{
    struct Case
    {
        QDateTime now;
        QDateTime first;
        QDateTime last;
        qsizetype count;
    };
    // The first choice is now plus 15 minutes, rounded up: 14:07:42 gives 14:22:42, then 14:30.
    // From there to midnight are 38 steps, so 39 entries. At 23:40 the list holds midnight and,
    // after it, the chosen end 00:45.
    const Case cases[] = {
        {on(4, 14, 7, 42), on(4, 14, 30), on(5, 0, 0), 39},
        {on(4, 14, 0, 10), on(4, 14, 15), on(5, 0, 0), 40},
        {on(4, 23, 40), on(5, 0, 0), on(5, 0, 45), 2},
        // The first step (00:15) lies after midnight: only the chosen end, 01:00 of the next day.
        {on(4, 23, 50), on(5, 1, 0), on(5, 1, 0), 1},
    };
    for (const Case &c : cases) {
        // The same end the sheet opens with. When it already lies on a quarter hour of the list,
        // it must not be added twice, which the counts would show.
        const QDateTime until = OnHoldSheet::_roundUp(c.now.addSecs(3600));
        const QList<QDateTime> list = OnHoldSheet::_choices(c.now, until);
        SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString());
        // Must stop the test on a mismatch, because first() and last() need a list that is not
        // empty.
        ASSERT_EQ(list.size(), c.count);
        EXPECT_EQ(list.first(), c.first);
        EXPECT_EQ(list.last(), c.last);
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
        EXPECT_TRUE(list.contains(until));
    }
}

// The difference is rounded up to minutes before the format is chosen. From 14:07:42 to 15:15 are
// 67 min 18 s, so 68 minutes or 1:08 h. 59 min 30 s becomes 60 minutes and so already takes the
// hour form.
TEST(OnHoldSheetTimes, step_labels_round_up_to_the_minute)
{
    const QDateTime now = on(4, 23, 50);
    EXPECT_EQ(OnHoldSheet::stepLabel(QStringLiteral("en"), now, on(5, 1, 0)), QStringLiteral("in 1:10 h"));
    EXPECT_EQ(OnHoldSheet::stepLabel(QStringLiteral("en"), on(4, 14, 7, 42), on(4, 15, 15)), QStringLiteral("in 1:08 h"));
    EXPECT_EQ(OnHoldSheet::stepLabel(QStringLiteral("en"), now, now.addSecs(45 * 60)), QStringLiteral("in 45 min"));
    EXPECT_EQ(OnHoldSheet::stepLabel(QStringLiteral("de"), now, now.addSecs(45 * 60)), QStringLiteral("in 45 Min."));
    EXPECT_EQ(OnHoldSheet::stepLabel(QStringLiteral("de"), now, now.addSecs(125 * 60)), QStringLiteral("in 2:05 Std."));
    EXPECT_EQ(OnHoldSheet::stepLabel(QStringLiteral("en"), now, now.addSecs(59 * 60 + 30)), QStringLiteral("in 1:00 h"));
}

class OnHoldSheetTest : public test::SettingsPageTest
{
protected:
    OnHoldSheet::Deps deps()
    {
        OnHoldSheet::Deps d;
        d.settings = settings.get();
        d.clock = &clock;
        // The lambdas read the fixture's members when they run, not when deps() is called. A
        // coroutine lambda reaches its captures through the closure even after a suspension, so
        // the stored callable must outlive the running hold.
        d.putOnHold = [this](QDateTime until) -> QCoro::Task<> {
            // Noted before the wait, so a second call made while the first is pending shows up in
            // the list, and so does a hold that fails later.
            holds << until;
            co_await QCoro::sleepFor(holdTakes);
            if (holdFailure)
                throw AppError(*holdFailure);
        };
        d.holdsToday = [this]() -> QCoro::Task<int> { co_return holdsToday; };
        return d;
    }
    // The returned pointer dangles once the sheet has closed, so tests that close it and look
    // again keep a QPointer.
    OnHoldSheet *open()
    {
        window.resize(900, 700);
        window.show();
        OnHoldSheet *sheet = OnHoldSheet::open(&window, deps());
        settle();
        return sheet;
    }

    test::FakeClock clock{on(4, 14, 7, 42)}; // a Wednesday
    // Declared after the clock and so destroyed before it: the sheet is a child of this window and
    // holds a pointer to the clock.
    QWidget window;
    QList<QDateTime> holds;
    int holdsToday = 0;
    std::chrono::milliseconds holdTakes = 0ms;
    std::optional<QString> holdFailure;
};

TEST_F(OnHoldSheetTest, opens_an_hour_ahead_and_the_presets_set_the_end_without_holding)
{
    LocaleFrame frame(LocaleFrame::mainLanguages);
    QPointer<OnHoldSheet> sheet = open();
    EXPECT_EQ(sheet->until(), on(4, 15, 15));
    EXPECT_EQ(sheet->untilLabel()->text(), QStringLiteral("15:15"));
    EXPECT_EQ(sheet->stepper()->label()->text(), QStringLiteral("in 1:08 h"));
    EXPECT_EQ(sheet->noteLabel()->text(), QStringLiteral("Your first on hold today is free — your score stays as it is."));

    setPref("working_hours_enabled", true);
    // The first three presets add 30, 60 and 120 minutes to now and keep the seconds, unlike the
    // rounded end the sheet opens with. The fourth is a fixed time of day.
    const QDateTime presets[] = {on(4, 14, 37, 42), on(4, 15, 7, 42), on(4, 16, 7, 42), on(4, 18, 0)};
    for (int i = 0; i < 4; ++i) {
        tap(sheet->presets()[i]);
        EXPECT_EQ(sheet->until(), presets[i]) << i;
    }
    // 18:00 has passed by now, so the fourth preset falls on midnight instead. That is the next
    // day, hence the weekday in the label.
    clock.setNow(on(4, 19, 0));
    tap(sheet->presets()[3]);
    EXPECT_EQ(sheet->untilLabel()->text(), QStringLiteral("Thu 00:00"));
    EXPECT_TRUE(holds.isEmpty());

    tap(sheet->cancelButton());
    settle();
    EXPECT_TRUE(sheet.isNull());
    EXPECT_TRUE(holds.isEmpty());
}

TEST_F(OnHoldSheetTest, a_second_hold_of_the_day_costs_points)
{
    holdsToday = 1;
    OnHoldSheet *sheet = open();
    EXPECT_EQ(sheet->holdsToday(), 1);
    EXPECT_EQ(sheet->noteLabel()->text(), QStringLiteral("You've already been on hold today — this one costs 4 points."));
}

TEST_F(OnHoldSheetTest, hold_is_inert_while_its_hold_is_written_and_then_closes_the_sheet)
{
    // Long enough for the second tap to arrive while the first hold is still being written.
    holdTakes = 100ms;
    QPointer<OnHoldSheet> sheet = open();
    tap(sheet->stepper()->plusButton());
    EXPECT_EQ(sheet->until(), on(4, 15, 30));
    tap(sheet->holdButton());
    tap(sheet->holdButton());
    EXPECT_EQ(holds, QList<QDateTime>{on(4, 15, 30)});
    EXPECT_FALSE(sheet->holdButton()->isTappable());
    // Waits past the 100 ms of the hold, after which the sheet closes and the QPointer turns null.
    settle(300);
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(holds.size(), 1);
}

TEST_F(OnHoldSheetTest, a_failed_hold_leaves_the_sheet_open_to_try_again)
{
    holdFailure = QStringLiteral("no timer");
    QPointer<OnHoldSheet> sheet = open();
    tap(sheet->holdButton());
    settle();
    ASSERT_EQ(uncaught.size(), 1);
    uncaught.clear();
    // Must stop the test if the sheet is gone, because the next line goes through the pointer.
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(sheet->holdButton()->isTappable());
}

TEST_F(OnHoldSheetTest, show_completes_when_the_sheet_closes)
{
    window.show();
    // The task starts at once and stays pending while the sheet is open, so the sheet can be found
    // among the window's children before the task is awaited.
    QCoro::Task<> task = showOnHoldSheet(&window, deps());
    settle();
    OnHoldSheet *sheet = window.findChild<OnHoldSheet *>();
    ASSERT_NE(sheet, nullptr);
    tap(sheet->holdButton());
    test::wait(std::move(task));
    EXPECT_EQ(holds.size(), 1);
    EXPECT_EQ(window.findChild<OnHoldSheet *>(), nullptr);
}

} // namespace
