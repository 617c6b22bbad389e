// The health page over a real session store: today's score card with its bands, metrics and
// dialog, the one-year heatmap, the reminder completion card, and when each of them loads.
#include "app/screens/health/health_screen.h"
#include "app/widgets/daily_health_score.h"
#include "app/widgets/health_band.h"
#include "app/widgets/health_metric_row.h"
#include "app/widgets/health_score_heatmap.h"
#include "app/widgets/modal_barrier.h"
#include "app/widgets/reminder_done_card.h"
#include "app/utils/theme_palette.h"
#include "tests/support/captured_stdout.h"
#include "tests/support/history_fixture.h"
#include "tests/support/wait.h"

#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

// Opens the page on a history that each test writes first. The fixed Monday makes the week start
// today, while the month began the day before, on Sunday 1 March.
class HealthPage : public HistoryTest
{
protected:
    // The page gets a binding to timerState, not its value, so a test can assign the property
    // later and the open page follows. settle() lets the first loads finish before the caller
    // looks. The caller owns the page, and each call opens a new one.
    std::unique_ptr<HealthScreen> show()
    {
        auto page = std::make_unique<HealthScreen>(
            HealthScreen::Deps{database, QBindable<TimerState>(&timerState).makeBinding(), reminders});
        page->resize(1000, 900);
        page->show();
        settle();
        return page;
    }
    const QDate today{2026, 3, 2}; // a Monday
};

// Puts titles, impacts and their order into one string, so a single comparison covers all three.
QString metricList(const DailyHealthScore &card)
{
    QStringList items;
    for (const HealthMetric &m : card.metrics())
        items << m.title + QLatin1Char(' ') + m.impact;
    return items.join(QLatin1String(", "));
}

} // namespace

// Each band appears with its highest and lowest score. Colour and icon have thresholds of their
// own: 79 and 80 share a colour but not an icon, while 69 and 70 share an icon but not a colour.
TEST(HealthBands, labels_colours_and_icons_change_at_their_thresholds)
{
    const AppLocalizations &en = lookupAppLocalizations(QStringLiteral("en"));
    const struct
    {
        int score;
        const char *label;
        quint32 colour;
        const char *icon;
    } cases[] = {
        {100, "PERFECT", 0x17A184, "coffee"}, {95, "PERFECT", 0x17A184, "coffee"},   {94, "EXCELLENT", 0x17A184, "coffee"},
        {80, "EXCELLENT", 0x17A184, "coffee"}, {79, "GOOD", 0x17A184, "smile"},      {70, "GOOD", 0x17A184, "smile"},
        {69, "DECENT", 0xC9862A, "smile"},     {60, "DECENT", 0xC9862A, "smile"},    {59, "NEEDS WORK", 0xC9862A, "meh"},
        {40, "NEEDS WORK", 0xC9862A, "meh"},   {39, "POOR", 0xD2515C, "frown"},      {20, "POOR", 0xD2515C, "frown"},
        {19, "CRITICAL", 0xD2515C, "triangleAlert"}, {1, "CRITICAL", 0xD2515C, "triangleAlert"},
    };
    for (const auto &c : cases) {
        const HealthBand band = healthBand(c.score, en);
        EXPECT_EQ(band.label.toStdString(), c.label) << c.score;
        EXPECT_EQ(band.colour, hexColor(c.colour)) << c.score;
        EXPECT_EQ(band.icon.toStdString(), c.icon) << c.score;
    }
    EXPECT_EQ(healthBand(40, lookupAppLocalizations(QStringLiteral("de"))).description,
              QStringLiteral("Erwägen Sie, regelmäßigere Pausen zu machen"));
}

// The heatmap's steps are not those of the bands: 80 is already EXCELLENT on the card, yet its
// cell keeps the weaker green up to 89. A score of 0 looks the same as no score, since both mean a
// day without activity.
TEST(HeatmapColours, cell_colours_by_score)
{
    const struct
    {
        std::optional<int> score;
        QColor colour;
    } cases[] = {
        {std::nullopt, withOpacity(QColor(0x9E9E9E), 0.1)}, {0, withOpacity(QColor(0x9E9E9E), 0.1)},
        {90, hexColor(0x17A184)},  {89, withOpacity(hexColor(0x17A184), 0.6)}, {75, withOpacity(hexColor(0x17A184), 0.6)},
        {74, withOpacity(hexColor(0xC9862A), 0.4)}, {60, withOpacity(hexColor(0xC9862A), 0.4)},
        {59, withOpacity(hexColor(0xD2515C), 0.6)}, {40, withOpacity(hexColor(0xD2515C), 0.6)},
        {39, withOpacity(hexColor(0xD2515C), 0.8)},
    };
    // The -1 only labels the case without a score in a failure message.
    for (const auto &c : cases)
        EXPECT_EQ(heatmapColour(c.score), c.colour) << c.score.value_or(-1);
}

TEST_F(HealthPage, the_score_card_shows_todays_score_its_band_and_first_three_reasons)
{
    // The day is built so that 100 - 16 - 8 + 8 = 84, which are the three reasons listed below.
    eightyFourPointDay(today);
    CapturedStdout out;
    const auto page = show();
    DailyHealthScore &card = *page->scoreCard();
    ASSERT_FALSE(card.isLoading());
    EXPECT_EQ(card.score(), 84);
    EXPECT_EQ(card.bandLabel(), QStringLiteral("EXCELLENT"));
    EXPECT_EQ(metricList(card).toStdString(), "Poor Break Habits -16, Long Work Sessions -8, Perfect Break Compliance +8");
    EXPECT_EQ(card.metricRows().size(), 3);
    EXPECT_EQ(card.viewAllButton(), nullptr); // exactly three: no button
    EXPECT_TRUE(out.text().contains(QStringLiteral("🎯 Health Score: 84, Progress Width Factor: 0.84"))) << out.text().toStdString();

    // A natural break that completes gives four reasons: the button opens them all in a dialog.
    pause(QDateTime(today, QTime(8, 10)), 600, "natural", false);
    test::wait(database.completeBreakSessionById(1, 600)); // moves the stamp
    // One calculation came from opening the page and one from completing the break. The pause row
    // written straight into the history adds none.
    ASSERT_EQ(card.calculationCount(), 2);
    ASSERT_NE(card.viewAllButton(), nullptr);
    EXPECT_EQ(card.viewAllButton()->text(), QStringLiteral("View all 4 factors"));
    card.viewAllButton()->click();
    settle();
    // The dialog lies over the page as a barrier; once closed, the same lookup has to return null.
    ModalBarrier *dialog = ModalBarrier::openOver(page.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChildren<HealthMetricRow *>().size(), 4);
    dialog->findChild<QPushButton *>(QStringLiteral("closeAnalysis"))->click();
    settle();
    EXPECT_EQ(ModalBarrier::openOver(page.get()), nullptr);
}

TEST_F(HealthPage, an_empty_day_is_perfect_and_holds_count_from_the_second)
{
    // This hold is seconds-free for the score: the first one of a day costs nothing, so the page
    // still opens at 100 without a reason.
    hold(QDateTime(today, QTime(7, 0)));
    const auto page = show();
    EXPECT_EQ(page->scoreCard()->score(), 100);
    EXPECT_EQ(page->scoreCard()->bandLabel(), QStringLiteral("PERFECT"));
    EXPECT_TRUE(page->scoreCard()->metricRows().isEmpty());

    hold(QDateTime(today, QTime(8, 0)));
    timerState = TimerState::focusing; // a change of phase recomputes
    EXPECT_EQ(page->scoreCard()->score(), 96);
    EXPECT_EQ(metricList(*page->scoreCard()), QStringLiteral("On hold -4"));
    // The heatmap ignores holds: today stays grey.
    EXPECT_EQ(page->heatmap()->scores().value(today, -1), 0);
}

TEST_F(HealthPage, a_score_that_cannot_be_computed_shows_a_dash_not_a_critical_zero)
{
    // Broken before the page opens, so the first load of both the card and the heatmap fails.
    breakTheDatabase();
    CapturedStdout out;
    const auto page = show();
    DailyHealthScore &card = *page->scoreCard();
    EXPECT_FALSE(card.isLoading());
    // No score is kept apart from a score of 0, which would be shown as a real and very bad
    // result.
    EXPECT_EQ(card.score(), std::nullopt);
    EXPECT_EQ(card.scoreLabel()->text(), QStringLiteral("–"));
    EXPECT_TRUE(card.bandLabel().isEmpty());
    EXPECT_TRUE(out.text().contains(QStringLiteral("Error calculating health score: "))) << out.text().toStdString();
    EXPECT_TRUE(out.text().contains(QStringLiteral("Error loading heatmap data: "))) << out.text().toStdString();
    // A failed load still ends the loading state, with an empty map instead of partial data.
    EXPECT_FALSE(page->heatmap()->isLoading());
    EXPECT_TRUE(page->heatmap()->scores().isEmpty());
}

TEST_F(HealthPage, the_heatmap_covers_the_calendar_year_in_monday_columns_and_loads_once)
{
    pause(QDateTime(today.addDays(-10), QTime(9, 0)), 600, "natural"); // only a natural break: coloured
    eightyFourPointDay(today.addDays(-365));                           // the first date
    eightyFourPointDay(today.addDays(-366));                           // before it
    const auto page = show();
    HealthScoreHeatmap &heatmap = *page->heatmap();
    ASSERT_FALSE(heatmap.isLoading());
    // 365 days back plus today make 366 dates. The day written at 366 days back falls outside and
    // adds no entry.
    EXPECT_EQ(heatmap.scores().size(), 366);
    EXPECT_EQ(heatmap.scores().value(today.addDays(-10)), 100);
    EXPECT_EQ(heatmap.scores().value(today.addDays(-365)), 84);

    const HeatmapGrid &grid = *heatmap.grid();
    const QDate start = today.addDays(-365); // Sunday 2025-03-02
    // Columns start on Monday, so the one holding Sunday 2 March 2025 begins on 24 February, and
    // the first date sits in its last row, 6.
    EXPECT_EQ(grid.firstCell(), QDate(2025, 2, 24));
    EXPECT_EQ(grid.dayAt(0, 6), start);
    EXPECT_EQ(grid.scoreOf(QDate(2025, 2, 26)), std::nullopt); // before the start: grey
    const int last = grid.columns() - 1;
    // From 24 February 2025 to today are 371 days, exactly 53 weeks, so today opens a new column
    // and the rows below it have no date.
    EXPECT_EQ(grid.dayAt(last, 0), today); // a Monday: today alone in the last column
    EXPECT_FALSE(grid.dayAt(last, 1).isValid());
    EXPECT_EQ(grid.toolTipOf(today.addDays(-10)), QStringLiteral("Score: 100 on Feb 20, 2026"));
    EXPECT_EQ(grid.toolTipOf(today), QStringLiteral("No activity on Mar 2, 2026"));
    language("de");
    // Asks the page for the grid again, so the check does not rely on the earlier reference
    // outliving the language change. Only the sentence is translated; the date keeps its English
    // form.
    EXPECT_EQ(page->heatmap()->grid()->toolTipOf(today.addDays(-10)), QStringLiteral("Punktzahl: 100 am Feb 20, 2026"));
    const QScrollBar *bar = page->heatmap()->scrollArea()->horizontalScrollBar();
    // The newest weeks are at the right end, so the page opens scrolled all the way there.
    EXPECT_EQ(bar->value(), bar->maximum());

    // New rows show only the next time the page opens.
    eightyFourPointDay(today);
    // The phase change recomputes the score card but not the heatmap, which keeps its 0 for today
    // until a new page is opened.
    timerState = TimerState::focusing;
    EXPECT_EQ(page->heatmap()->scores().value(today), 0);
    EXPECT_EQ(show()->heatmap()->scores().value(today), 84);
}

TEST_F(HealthPage, the_heatmap_has_one_cell_per_date_across_clock_changes)
{
    // Just after midnight, counting in steps of 24 hours goes wrong: 00:30 plus 24 hours on a
    // 25-hour day is 23:30 on the same date, which would give one date twice.
    time.clock.setNow(QDateTime(QDate(2026, 11, 2), QTime(0, 30))); // within the first hour, a year with two changes
    const auto page = show();
    const HeatmapGrid &grid = *page->heatmap()->grid();
    EXPECT_EQ(page->heatmap()->scores().size(), 366);
    QDate previous;
    int cells = 0;
    // Column by column and top to bottom is the order of the calendar. The condition drops the
    // cells before the first date and those after today.
    for (int c = 0; c < grid.columns(); ++c)
        for (int r = 0; r < 7; ++r)
            if (const QDate d = grid.dayAt(c, r); d.isValid() && d >= QDate(2025, 11, 2)) {
                if (previous.isValid()) {
                    // A repeated date would give 0 here and a skipped one 2.
                    EXPECT_EQ(previous.daysTo(d), 1);
                }
                previous = d;
                ++cells;
            }
    EXPECT_EQ(cells, 366);
}

TEST_F(HealthPage, the_done_card_counts_today_week_and_month_for_the_listed_reminders)
{
    // The service has to load its reminders before one can be enabled and before the card asks
    // which to list.
    test::wait(reminders.initialize());
    test::wait(reminders.setReminderEnabled(QStringLiteral("posture"), true));
    completion(QStringLiteral("posture"), QDateTime(today, QTime(8, 0)));
    completion(QStringLiteral("posture"), QDateTime(today.addDays(-2), QTime(8, 0))); // last week, in February
    completion(QStringLiteral("drinking"), QDateTime(QDate(2026, 3, 1), QTime(23, 0)));
    const auto page = show();
    ReminderDoneCard &card = *page->doneCard();
    ASSERT_TRUE(card.counts().has_value());
    // posture: on; drinking: off but completed this month; blinking and standing: off, not listed.
    const QList<QStringList> rows = card.rowTexts();
    // Each row reads title, today, week, month. Posture's completion on 28 February lies before
    // both the week and the month and counts nowhere. Drinking's, late on Sunday 1 March, is
    // inside the month but before Monday's week, hence 0|0|1.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].join(QLatin1Char('|')).toStdString(), "Check Your Posture|1|1|1");
    EXPECT_EQ(rows[1].join(QLatin1Char('|')).toStdString(), "Stay Hydrated|0|0|1");
    EXPECT_FALSE(card.showsHint());

    // A completion from a popup moves the stamp: the card reloads.
    test::wait(reminders.markDone(QStringLiteral("posture")));
    // A completion made today lies in all three windows, so every count of the row rises by one.
    EXPECT_EQ(card.rowTexts()[0].join(QLatin1Char('|')).toStdString(), "Check Your Posture|2|2|2");
}

TEST(CompletionWindows, are_built_by_the_calendar)
{
    // The starts of days are local times, so the zone is fixed; the 25-hour day below exists only
    // where clocks change on that date.
    test::ScopedTimeZone zone("Europe/Berlin");
    // Monday: the week is today.
    CompletionWindows w = completionWindows(QDateTime(QDate(2026, 3, 2), QTime(12, 0)));
    EXPECT_EQ(w.weekStart, w.today);
    EXPECT_EQ(w.monthStart, QDate(2026, 3, 1).startOfDay());
    // Sunday 2026-10-25 has 25 hours: today ends at the next midnight, not 24 hours later.
    w = completionWindows(QDateTime(QDate(2026, 10, 25), QTime(23, 30)));
    // Midnight plus 24 hours would be 23:00 on the 25th, before the 23:30 passed in, and
    // completions of the last hour would be left out.
    EXPECT_EQ(w.end, QDate(2026, 10, 26).startOfDay());
    EXPECT_EQ(w.today.secsTo(w.end), 25 * 3600);
    EXPECT_EQ(w.weekStart, QDate(2026, 10, 19).startOfDay());
}
