// The statistics page and its seven-day chart over a real session store, reached the only way
// there is: a view of the page made in the process.
#include "app/stats/health_score_graph.h"
#include "app/stats/statistics_screen.h"
#include "app/widgets/glyph_button.h"
#include "tests/support/captured_stdout.h"
#include "tests/support/history_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

// Each test writes the history that the first load should see before it calls show(), because
// later rows reach the figures only through a refresh.
class StatisticsPage : public HistoryTest
{
protected:
    std::unique_ptr<StatisticsScreen> show()
    {
        auto page = std::make_unique<StatisticsScreen>(database);
        page->resize(1000, 1100);
        page->show();
        // The tests read figures as soon as show() returns, so loading has to be over by then.
        settle();
        return page;
    }
    // Joins the nine cards in a fixed order, so one string comparison covers them all and a
    // failure prints the whole page.
    static QString cards(const StatisticsScreen &page)
    {
        QStringList values;
        for (const char *title : {"Sessions Today", "Total Screen Time", "Sessions Count", "Breaks Taken", "Total Break Time",
                                  "Natural Breaks", "Total Active Time", "Rest Ratio", "Health Score"})
            values << page.valueOf(QString::fromLatin1(title));
        return values.join(QLatin1Char(' '));
    }
    // Writes a day as label:score, with a trailing "-" when it has no data: "Sat:84" was scored
    // from records, while "Tue:100-" is an empty day, which still carries a score of 100.
    static QString bars(const HealthScoreGraph &graph)
    {
        QStringList items;
        for (int i = 0; i < int(graph.points().size()); ++i) {
            const DailyScorePoint &p = graph.points()[size_t(i)];
            items << QStringLiteral("%1:%2%3").arg(graph.bars()->labelOf(i)).arg(p.score).arg(p.hasData ? "" : "-");
        }
        return items.join(QLatin1Char(' '));
    }
    // The seven days ending here start on Tuesday 24 February, which gives the labels Tue to Sun
    // and then Today.
    const QDate today{2026, 3, 2}; // a Monday
};

} // namespace

TEST(StatisticsFigures, hours_minutes_rest_ratio_and_bar_bands)
{
    const std::pair<int, const char *> times[] = {{0, "0:00"}, {5, "0:05"}, {75, "1:15"}, {600, "10:00"}};
    for (const auto &[minutes, text] : times)
        EXPECT_EQ(formatHoursMinutes(minutes).toStdString(), text);
    // The ratio is rest over focus, rounded to a whole percent with halves going up: 1/40 is 2.5%
    // and gives 3%, 1/200 is 0.5% and gives 1%. Zero focus gives 0% instead of a division by zero.
    const struct
    {
        int focus, rest;
        const char *ratio;
    } ratios[] = {{0, 30, "0%"}, {60, 15, "25%"}, {40, 1, "3%"}, {200, 1, "1%"}, {3, 1, "33%"}};
    for (const auto &r : ratios)
        EXPECT_EQ(restRatio(r.focus, r.rest).toStdString(), r.ratio) << r.focus << "/" << r.rest;
    // Each band includes its lower bound, and the score is not rounded first: 79.9 stays below the
    // band that starts at 80.
    const std::pair<double, quint32> bands[] = {{100, 0x17A184}, {80, 0x17A184}, {79.9, 0x8BC34A}, {60, 0x8BC34A},
                                                {59, 0xFF9800}, {40, 0xFF9800}, {39, 0xF44336}, {0, 0xF44336}};
    for (const auto &[score, colour] : bands)
        EXPECT_EQ(scoreBarColour(score), hexColor(colour)) << score;
    // The height is 1.6 per point, so 84 gives 134.4 and 100 gives 160. A score of 0 still gets a
    // height of 2.
    EXPECT_EQ(scoreBarHeight(84), 134.4);
    EXPECT_EQ(scoreBarHeight(0), 2);
    EXPECT_EQ(scoreBarHeight(100), 160);
}

TEST_F(StatisticsPage, todays_cards_and_the_seven_days_with_today_last)
{
    eightyFourPointDay(today); // 61 minutes of focus without a break
    // 900 seconds add 15 minutes of rest to the 61 of focus: active time becomes 76 minutes, shown
    // as 1:16, and the ratio is 15/61, about 24.6%, shown as 25%.
    pause(QDateTime(today, QTime(8, 30)), 900, "short", false);
    const auto page = show();
    ASSERT_FALSE(page->isLoading());
    // No summary row yet: "Sessions Today" lags behind "Sessions Count". The break row removes the
    // break-compliance penalty: 100 - 8 (long session) + 8 (perfect compliance).
    EXPECT_EQ(cards(*page).toStdString(), "0 1:01 1 1 0:15 0 1:16 25% 100");
    const HealthScoreGraph &graph = *page->graph();
    ASSERT_FALSE(graph.isLoading());
    EXPECT_EQ(bars(graph).toStdString(), "Tue:100- Wed:100- Thu:100- Fri:100- Sat:100- Sun:100- Today:100");
    screenshot(*page, QStringLiteral("statistics-light"));
    theme(true);
    screenshot(*page, QStringLiteral("statistics-dark"));
}

// With no focus at all, the 600-second break still counts as both a break taken and a natural one,
// and it is enough to give today's bar data, so "Today:100" has no "-".
TEST_F(StatisticsPage, a_natural_break_alone_and_the_health_score_card_matches_todays_bar)
{
    pause(QDateTime(today, QTime(8, 0)), 600, "natural");
    eightyFourPointDay(today.addDays(-2));
    const auto page = show();
    EXPECT_EQ(cards(*page).toStdString(), "0 0:00 0 1 0:10 1 0:10 0% 100");
    EXPECT_EQ(bars(*page->graph()).toStdString(), "Tue:100- Wed:100- Thu:100- Fri:100- Sat:84 Sun:100- Today:100");
    // Index 4 is Saturday, two days before today, and its 84 points give 84 × 1.6.
    EXPECT_EQ(page->graph()->bars()->barRect(4).height(), 134.4);
}

TEST_F(StatisticsPage, an_empty_history_shows_no_chart_and_figures_change_only_on_refresh)
{
    const auto page = show();
    EXPECT_TRUE(page->graph()->showsNoData());
    focus(QDateTime(today, QTime(8, 0)), 3600);
    // Gives the page a chance to react to the new row, so the unchanged 0:00 shows that it does
    // not reload by itself.
    settle();
    EXPECT_EQ(page->valueOf(QStringLiteral("Total Screen Time")), QStringLiteral("0:00"));
    tap(page->refreshButton());
    EXPECT_FALSE(page->isLoading());
    EXPECT_EQ(page->valueOf(QStringLiteral("Total Screen Time")), QStringLiteral("1:00"));
    EXPECT_TRUE(page->graph()->showsNoData()); // the chart keeps its own until its own refresh
    tap(page->graph()->refreshButton());
    EXPECT_FALSE(page->graph()->showsNoData());
}

TEST_F(StatisticsPage, failures_show_empty_figures_and_no_chart)
{
    eightyFourPointDay(today);
    const auto page = show();
    // The database breaks only after a successful load, so the page already holds real figures and
    // the failed refresh has to replace them.
    breakTheDatabase();
    // Starts after the first load, so the count of seven below covers only what the refreshes
    // print.
    CapturedStdout out;
    tap(page->refreshButton());
    tap(page->graph()->refreshButton());
    EXPECT_EQ(cards(*page).toStdString(), "0 0:00 0 0 0:00 0 0:00 0% –");
    EXPECT_TRUE(out.text().contains(QStringLiteral("Error loading statistics: no such table"))) << out.text().toStdString();
    // One message per day: a day that fails does not stop the others from being tried.
    EXPECT_EQ(out.text().count(QStringLiteral("Error calculating score for ")), 7);
    EXPECT_TRUE(out.text().contains(QStringLiteral("Error calculating score for 2026-03-02: ")));
    EXPECT_TRUE(page->graph()->showsNoData());
}

TEST_F(StatisticsPage, the_seven_points_are_calendar_days_across_a_clock_change)
{
    // The 29th lost an hour, so 48 hours before 00:30 on the 31st is 23:30 on the 28th. Stepping
    // back in units of 24 hours would therefore skip the 29th.
    time.clock.setNow(QDateTime(QDate(2026, 3, 31), QTime(0, 30))); // DST began on Sunday the 29th
    const auto page = show();
    QStringList dates;
    for (const DailyScorePoint &p : page->graph()->points())
        dates << p.date.date().toString(Qt::ISODate);
    EXPECT_EQ(dates.join(QLatin1Char(' ')).toStdString(),
              "2026-03-25 2026-03-26 2026-03-27 2026-03-28 2026-03-29 2026-03-30 2026-03-31");
}
