// The timer page's day overview over a real session store: the 14-day strip, today's score and
// counts, the rhythm bar, when it reloads, and what a failed load leaves.
#include "app/l10n/app_localizations.h"
#include "app/screens/timer/side_panel_views.h"
#include "app/screens/timer/timer_side_panel.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/toned_pill.h"
#include "tests/support/captured_stdout.h"
#include "tests/support/history_fixture.h"
#include "tests/support/wait.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

// Feeds rows for chosen days into a session store and checks what the side panel shows for them,
// then tests the functions behind it without a widget. Rows written before show are in the panel's
// first load, which show lets finish. Afterwards a change of timerState or of the store's stamp
// makes the panel load again, and the tests read the result without settling once more. pattern
// and statRows turn the panel into short texts, so a whole strip or card is compared at once.
class SidePanel : public HistoryTest
{
protected:
    // The panel gets a binding to timerState, so a test changes the phase by assigning to that
    // member. The caller owns the panel and has to keep it while using its cards.
    std::unique_ptr<TimerSidePanel> show()
    {
        auto panel = std::make_unique<TimerSidePanel>(
            TimerSidePanel::Deps{database, QBindable<TimerState>(&timerState).makeBinding(), navigation});
        panel->resize(420, 900);
        panel->show();
        settle();
        return panel;
    }
    // A score for a day with data and a dash for one without, in the order given: 84, nothing, 98
    // becomes "84 - 98".
    static QString pattern(const std::vector<DayCell> &days)
    {
        QString s;
        for (const DayCell &d : days)
            s += d.hasData ? QString::number(d.score) + QLatin1Char(' ') : QStringLiteral("- ");
        return s.trimmed();
    }
    // The rows come in the order in which findChildren meets them; the tests rely on it when they
    // pick the screen time by index 1 and the holds by last().
    static QStringList statRows(const TimerSidePanel &panel)
    {
        QStringList rows;
        for (const StatRow *row : panel.todayCard()->findChildren<StatRow *>())
            rows << row->label() + QStringLiteral(": ") + row->value();
        return rows;
    }
    // Has to be the day the fixture's clock stands on, as the strip is expected to end with it.
    const QDate today{2026, 3, 2};
};

} // namespace

TEST_F(SidePanel, shows_the_last_fourteen_days_todays_score_and_counts)
{
    eightyFourPointDay(today.addDays(-13));              // the oldest day of the strip
    eightyFourPointDay(today.addDays(-14));              // one day too old
    pause(QDateTime(today.addDays(-5), QTime(10, 0)), 300); // a break but no focus row: no data
    hold(QDateTime(today.addDays(-4), QTime(10, 0)));
    for (int i = 0; i < 7; ++i) {                        // 86 points yesterday
        // Starts are 50 minutes apart, from 08:00 to 13:00: 45 minutes of focus, 3 of break and 2
        // free.
        const QDateTime start(today.addDays(-1), QTime(8, 0).addSecs(i * 3000));
        focus(start, 2700);
        pause(start.addSecs(2700), 180);
    }
    focus(QDateTime(today, QTime(6, 0)), 1800, 1);       // today: a snooze and a hold
    pause(QDateTime(today, QTime(6, 30)), 180);
    hold(QDateTime(today, QTime(7, 0)));

    const auto panel = show();
    ASSERT_FALSE(panel->isLoading());
    // Day -13 is the first cell, yesterday the thirteenth and today the last. The days at -5 and
    // -4, with just a break or a hold, are among the eleven dashes between.
    EXPECT_EQ(pattern(panel->days()).toStdString(), "84 - - - - - - - - - - - 86 98");
    EXPECT_EQ(panel->score(), 98); // +2 for the break, cut at 100, then -2 for the snooze
    // The three days with a score: 84, 86 and 98.
    EXPECT_EQ(panel->daysCard()->findChild<ElidedLabel *>(QStringLiteral("daysWithData"))->text(), QStringLiteral("3 / 14"));
    EXPECT_EQ(statRows(*panel).join(QLatin1String(", ")).toStdString(),
              "Breaks taken: 1, Screen Time: 30 m, Snoozed: 1, Skipped: 0, Ended early: 0, On hold: 1");
    EXPECT_EQ(panel->rhythmCard()->findChild<ElidedLabel *>(QStringLiteral("rhythmSince"))->text(), QStringLiteral("since 06:00"));
    const DayStrip *strip = panel->daysCard()->findChild<DayStrip *>();
    // A day without data has a dash as its tooltip and the divider colour, not a score of 0.
    EXPECT_EQ(strip->toolTipAt(1), QStringLiteral("—"));
    EXPECT_EQ(strip->toolTipAt(12), QStringLiteral("86"));
    EXPECT_EQ(strip->colourAt(1), currentTheme().divider);

    // The Health pill leads to the health page.
    tap(panel->scoreCard()->findChild<TonedPill *>(QStringLiteral("healthButton")));
    EXPECT_EQ(navigation.currentItem.value(), NavigationItem::health);

    language("de");
    EXPECT_EQ(statRows(*panel).first(), QStringLiteral("Pausen genommen: 1"));
}

TEST_F(SidePanel, today_without_rows_scores_and_shows_the_empty_rhythm)
{
    const auto panel = show();
    EXPECT_EQ(pattern(panel->days()).count(QLatin1Char('-')), 14);
    // Today is a dash in the strip like the other days, yet the score card starts from the full
    // 100 and takes the colour of the top band.
    EXPECT_EQ(panel->score(), 100);
    EXPECT_NE(panel->rhythmCard()->findChild<QWidget *>(QStringLiteral("rhythmEmpty")), nullptr);
    EXPECT_EQ(panel->scoreCard()->findChild<TonedPill *>()->colour(), hexColor(0x17A184));
}

TEST_F(SidePanel, reloads_on_the_timer_phase_and_the_stamp_but_not_on_a_language_change)
{
    const auto panel = show();
    EXPECT_EQ(panel->loadCount(), 1);
    focus(QDateTime(today, QTime(8, 0)), 3600);
    language("de");
    // The row above is in the store, but nothing has told the panel: a change of language renews
    // the texts without a load.
    EXPECT_EQ(panel->loadCount(), 1);
    timerState = TimerState::focusing;
    EXPECT_EQ(panel->loadCount(), 2);
    // This load picks up the hour written before: 3600 s are 60 minutes, shown as 1 h 0 m.
    EXPECT_EQ(statRows(*panel).at(1), QStringLiteral("Bildschirmzeit: 1 h 0 m"));
    test::wait(database.startOnHold(QDateTime(today, QTime(8, 30)), QDateTime(today, QTime(9, 30)))); // moves the stamp
    EXPECT_EQ(panel->loadCount(), 3);
    EXPECT_EQ(statRows(*panel).last(), QStringLiteral("Nicht stören: 1"));
}

TEST_F(SidePanel, a_failed_load_writes_a_console_line_and_keeps_the_values)
{
    focus(QDateTime(today, QTime(8, 0)), 3600);
    const auto panel = show();
    const int score = panel->score();
    breakTheDatabase();
    CapturedStdout out;
    // The change of phase makes the panel load from the broken store. Capturing has begun by now,
    // so the line is caught.
    timerState = TimerState::focusing;
    EXPECT_TRUE(out.text().contains(QStringLiteral("TimerSidePanel: failed to load stats: "))) << out.text().toStdString();
    EXPECT_EQ(panel->score(), score);
    // The stats of the first load stay in place; a failure does not empty them.
    EXPECT_TRUE(panel->todayStats().has_value());
}

TEST_F(SidePanel, the_strip_holds_fourteen_calendar_days_across_a_clock_change)
{
    // Thirteen times 24 hours back from 00:30 would cross the skipped hour and land at 23:30 on
    // March 19. Counted in calendar days the strip begins on March 20.
    time.clock.setNow(QDateTime(QDate(2026, 4, 2), QTime(0, 30))); // DST began on March 29
    eightyFourPointDay(QDate(2026, 3, 20));
    eightyFourPointDay(QDate(2026, 3, 29));
    eightyFourPointDay(QDate(2026, 4, 2).addDays(0));
    focus(QDateTime(QDate(2026, 4, 2), QTime(0, 0)), 60);
    const auto panel = show();
    // Counted from 0, March 29 is cell 9 and April 2 is cell 13.
    EXPECT_EQ(pattern(panel->days()).toStdString(), "84 - - - - - - - - 84 - - - 84");
}

TEST(SidePanelModel, rhythm_blocks_widths_and_colours)
{
    const QColor tide(0x3D6FE5), balm(0x17A184);
    const QDateTime now(QDate(2026, 3, 2), QTime(12, 0));
    DailyStats day;
    // 40 rows of 2 minutes, one every 5 minutes from 08:00.
    for (int i = 0; i < 40; ++i) {
        FocusSession f;
        f.startTime = QDateTime(QDate(2026, 3, 2), QTime(8, 0)).addSecs(i * 300);
        f.endTime = f.startTime.addSecs(120);
        f.actualDurationSeconds = 120;
        day.focusSessions.push_back(f);
    }
    std::vector<RhythmBlock> blocks = rhythmOf(day, tide, balm, now);
    // The newest 32 stay and the first 8 go: 8 times 5 minutes after 08:00 is 08:40.
    ASSERT_EQ(blocks.size(), 32u);
    EXPECT_EQ(blocks.front().start.time(), QTime(8, 40)); // the ninth row

    DailyStats mixed;
    // No end time is set, which marks the row as running; its length is taken up to `now`, 600 s
    // here.
    FocusSession open;
    open.startTime = now.addSecs(-600);
    mixed.focusSessions.push_back(open);
    BreakSession natural;
    natural.startTime = now.addSecs(-3600);
    natural.endTime = now.addSecs(-3000);
    natural.actualDurationSeconds = 600;
    natural.breakType = QStringLiteral("natural");
    // The copy keeps its end at 11:10 and gets a start at 10:00, but its recorded duration is 0,
    // and that is what drops it.
    BreakSession empty = natural;
    empty.startTime = now.addSecs(-7200);
    empty.actualDurationSeconds = 0;
    mixed.breakSessions = {natural, empty};
    blocks = rhythmOf(mixed, tide, balm, now);
    ASSERT_EQ(blocks.size(), 2u); // the block of 0 s is dropped
    // The break of 11:00 is expected before the focus row of 11:50, though the two kinds are held
    // in separate lists.
    EXPECT_EQ(blocks[0].seconds, 600);
    EXPECT_EQ(blocks[0].color, withOpacity(balm, 0.55));
    EXPECT_EQ(blocks[1].seconds, 600); // the running row runs to now
    EXPECT_EQ(blocks[1].color, withOpacity(tide, 0.55));

    // The width is in whole minutes with halves rounded up: 89 s give 1 and 90 s give 2. It is at
    // least 1, as for 20 s, and at most 1048576, which keeps a very long row within an int.
    const std::pair<std::int64_t, int> widths[] = {{20, 1}, {89, 1}, {90, 2}, {150, 3}, {3600, 60}, {std::int64_t(1) << 40, 1048576}};
    for (const auto &[seconds, width] : widths)
        EXPECT_EQ(rhythmWidth(seconds), width) << seconds;
}

TEST(SidePanelModel, bands_squares_and_screen_time)
{
    // Card and square change colour at different scores: 39 to 40 changes both, 59 to 60 the
    // square alone, 60 to 70 the card alone, and 80 makes the square solid.
    const struct
    {
        int score;
        QColor card;
        QColor square;
    } cases[] = {
        {39, hexColor(0xD2515C), withOpacity(hexColor(0xC9862A), 0.55)},
        {40, hexColor(0xC9862A), withOpacity(hexColor(0x17A184), 0.36)},
        {59, hexColor(0xC9862A), withOpacity(hexColor(0x17A184), 0.36)},
        {60, hexColor(0xC9862A), withOpacity(hexColor(0x17A184), 0.62)},
        {70, hexColor(0x17A184), withOpacity(hexColor(0x17A184), 0.62)},
        {80, hexColor(0x17A184), hexColor(0x17A184)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(sidePanelBandColour(c.score), c.card) << c.score;
        EXPECT_EQ(dayCellColour({c.score, true}, Brightness::light, Qt::gray), c.square) << c.score;
    }
    // Without data the square takes the colour passed in for empty days, not that of a low score.
    EXPECT_EQ(dayCellColour(noDataCell, Brightness::light, Qt::gray), QColor(Qt::gray));
    const AppLocalizations &en = lookupAppLocalizations(QStringLiteral("en"));
    // The argument is in minutes. From 60 on hours are split off, so 135 is 2 h 15 m, and a full
    // hour keeps its 0 m.
    EXPECT_EQ(screenTimeText(59, en), QStringLiteral("59 m"));
    EXPECT_EQ(screenTimeText(60, en), QStringLiteral("1 h 0 m"));
    EXPECT_EQ(screenTimeText(135, en), QStringLiteral("2 h 15 m"));
}
