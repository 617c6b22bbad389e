// The daily health score: rules, thresholds, clamps, texts in both languages, and its colours.
#include "app/l10n/app_localizations.h"
#include "app/services/health_score_calculator.h"
#include "app/services/health_score_colors.h"
#include "tests/support/wait.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {

// A day's rows, with the minute totals worked out the way the session store does.
class Day
{
public:
    // `rows` focus rows of `seconds` each; the counts go on the first of them.
    Day &focus(int rows, std::int64_t seconds, std::int64_t snoozes = 0, std::int64_t skips = 0)
    {
        // With `rows` at 0 the loop adds nothing, and the snooze and skip counts are lost with it.
        // Putting them on one row keeps the day's sum at the number passed: focus(2, 1500, 3)
        // means 3 snoozes, not 6.
        for (int i = 0; i < rows; ++i) {
            FocusSession f;
            // The plan is 25 minutes whatever `seconds` is; a test that needs another plan changes
            // the finished stats, as the long-session test does.
            f.plannedDurationSeconds = 1500;
            f.actualDurationSeconds = seconds;
            f.wasCompleted = true;
            f.snoozeCount = i == 0 ? snoozes : 0;
            f.skipBreakCount = i == 0 ? skips : 0;
            _stats.focusSessions.push_back(f);
            // Summed in seconds so that rounding down happens once for the day. Ten rows of 1818 s
            // give 18180 s, or 303 minutes; cutting each row to 30 minutes would give 300 and miss
            // the first screen-time tier.
            _focusSeconds += seconds;
        }
        return *this;
    }
    // A focus row still running: no actual duration yet.
    Day &running(std::int64_t plannedSeconds)
    {
        // Adds nothing to _focusSeconds, so the row can cost long-session points without raising
        // the screen time: focus(1, 1800).running(3000) totals 30 minutes, yet the 50-minute plan
        // costs 4 points.
        FocusSession f;
        f.plannedDurationSeconds = plannedSeconds;
        _stats.focusSessions.push_back(f);
        return *this;
    }
    Day &breaks(int rows, bool completed = true, bool endedEarly = false, const char *type = "short")
    {
        // The two flags choose the state of the rows: completed, ended early, or, with both false,
        // still running.
        for (int i = 0; i < rows; ++i) {
            BreakSession b;
            b.plannedDurationSeconds = 180;
            b.actualDurationSeconds = 180;
            b.wasCompleted = completed;
            // On a break row this flag stands for a break ended early, at 2 points each. Skipped
            // breaks are counted on focus rows in skipBreakCount and cost 4 each, so the two must
            // not be swapped.
            b.wasSkipped = endedEarly;
            b.breakType = QString::fromLatin1(type);
            _stats.breakSessions.push_back(b);
            // A natural break is entered twice, as an ordinary row and in the natural totals. That
            // is why natural(2) earns +2 once for natural breaks and another +4 for two completed
            // ones.
            if (b.breakType == QLatin1String("natural")) {
                ++_stats.naturalBreaks.count;
                _stats.naturalBreaks.minutes += 3.0;
            }
        }
        return *this;
    }
    Day &natural(int rows) { return breaks(rows, true, false, "natural"); }
    Day &holds(int n)
    {
        _stats.onHoldCount = n;
        return *this;
    }

    // Works on a copy, so one Day can be analyzed again in the second language with the same
    // totals.
    DailyStats stats() const
    {
        DailyStats s = _stats;
        s.focusMinutes = int(_focusSeconds / 60);
        // Counting rows is enough because breaks() gives each row 180 seconds. Change that length
        // and this factor and the 3.0 above must change with it.
        s.breakMinutes = int(s.breakSessions.size() * 3);
        return s;
    }

private:
    DailyStats _stats;
    std::int64_t _focusSeconds = 0;
};

// The temporary calculator lives until the end of the full expression, so it still exists while
// wait() runs.
HealthScoreResult analyze(const Day &day, const char *language)
{
    return test::wait(HealthScoreCalculator().analyzeHealthBehavior(day.stats(), lookupAppLocalizations(QString::fromLatin1(language))));
}

// The score, then one line per metric: "title | impact | description".
QString render(const HealthScoreResult &result)
{
    // A day without metrics renders as the bare score, with no newline after it, which is what
    // lines({"100"}) produces.
    QStringList lines{QString::number(result.score)};
    for (const HealthMetric &m : result.metrics)
        lines << QStringLiteral("%1 | %2 | %3").arg(m.title, m.impact, m.description);
    return lines.join(QLatin1Char('\n'));
}

QString lines(std::initializer_list<const char *> parts)
{
    // Decoded as UTF-8 because the expected texts hold characters such as "×", "—" and "ü";
    // fromLatin1 would garble them.
    QStringList list;
    for (const char *p : parts)
        list << QString::fromUtf8(p);
    return list.join(QLatin1Char('\n'));
}

// The items that cost points, one line each.
std::string penalties(const HealthScoreResult &result)
{
    // Yields an empty string when nothing costs points, so a table can write "" for "no penalty".
    // Bonuses are left out, which lets a test ignore the +8 and break points that a long day also
    // earns.
    QStringList items;
    for (const HealthMetric &m : result.metrics)
        if (!m.isPositive)
            items << QStringLiteral("%1 | %2 | %3").arg(m.title, m.impact, m.description);
    return items.join(QLatin1Char('\n')).toStdString();
}

// The pointer leads into result.metrics, so the result must outlive it: keep it in a variable when
// the metric is read, as the long-session test does. A temporary is enough for a null check within
// one expression. If titles repeat, the first match wins.
const HealthMetric *findMetric(const HealthScoreResult &result, const QString &title)
{
    for (const HealthMetric &m : result.metrics)
        if (m.title == title)
            return &m;
    return nullptr;
}

} // namespace

// Compares the full text, so the order of the items counts too. The last case adds up as 100 + 2 +
// 4 - 16 - 40 = 50, then 2 + 4 + 2 + 4 points come off, leaving 38. The cut at 100 matters in the
// snooze case: 100 + 2 is cut to 100 before 6 and 2 are taken, giving 92 rather than 94.
// Long-session points come off before that cut, so the running-row case is 102 - 4 = 98.
TEST(HealthScore, scores_and_explains_whole_days_in_both_languages)
{
    const struct
    {
        // Printed with each failure, since all cases share the same assertions.
        const char *name;
        Day day;
        QString english;
        QString german; // empty: English only
    } cases[] = {
        {"empty day", Day(), lines({"100"}), lines({"100"})},
        {"one hold and no rows is still a day without data", Day().holds(1), lines({"100"}), {}},
        {"two holds and no rows", Day().holds(2),
         lines({"96", "On hold | -4 | On hold 2× today — the first one each day is free"}),
         lines({"96", "Nicht stören | -4 | Heute 2× Nicht stören – das erste am Tag ist frei"})},
        {"the hold text counts every hold, the points all but the first", Day().holds(3),
         lines({"92", "On hold | -8 | On hold 3× today — the first one each day is free"}), {}},
        {"seven 45-minute sessions, each followed by a completed break",
         Day().focus(7, 2700).breaks(7),
         lines({"86", "Completing Breaks | +14 | Get Points by completing 7 breaks",
                "High Screen Time | -8 | 5.3h - consider more breaks",
                "Long Work Sessions | -28 | Extended sessions without breaks increase injury risk",
                "Perfect Break Compliance | +8 | Never skipped or snoozed any breaks - excellent for health!"}),
         {}},
        {"a perfect day caps at 100", Day().focus(10, 1818).breaks(10),
         lines({"100", "Completing Breaks | +20 | Get Points by completing 10 breaks",
                "High Screen Time | -8 | 5.0h - consider more breaks",
                "Perfect Break Compliance | +8 | Never skipped or snoozed any breaks - excellent for health!"}),
         {}},
        {"ten hours without breaks and ten skips bottom out at 1", Day().focus(6, 6000, 0, 10),
         lines({"1", "Dangerous Screen Exposure | -40 | 10.0h poses serious health risks",
                "No Break Compliance | -36 | No breaks in 600m increases RSI and eye strain risk",
                "Long Work Sessions | -96 | Extended sessions without breaks increase injury risk",
                "Break Skipping | -40 | Skipped 10 breaks - try to maintain regular break schedule"}),
         lines({"1", "Gefährliche Bildschirmbelastung | -40 | 10.0h birgt ernsthafte Gesundheitsrisiken",
                "Keine Pauseneinhaltung | -36 | Keine Pausen in 600m erhöht RSI- und Augenstrain-Risiko",
                "Lange Arbeitssitzungen | -96 | Längere Sitzungen ohne Pausen erhöhen das Verletzungsrisiko",
                "Pausen überspringen | -40 | 10 Pausen übersprungen - versuchen Sie, den regelmäßigen Pausenplan einzuhalten"})},
        {"points above 100 are cut before the avoidance penalties", Day().focus(5, 1200, 0, 3).breaks(5),
         lines({"88", "Completing Breaks | +10 | Get Points by completing 5 breaks",
                "Break Skipping | -12 | Skipped 3 breaks - try to maintain regular break schedule"}),
         {}},
        {"61 minutes without a break row: penalty and bonus together", Day().focus(1, 2400).focus(1, 1260),
         lines({"92", "Poor Break Habits | -16 | Missing breaks after 61m of screen time",
                "Perfect Break Compliance | +8 | Never skipped or snoozed any breaks - excellent for health!"}),
         lines({"92", "Schlechte Pausengewohnheiten | -16 | Fehlende Pausen nach 61m Bildschirmzeit",
                "Perfekte Pauseneinhaltung | +8 | Nie eine Pause übersprungen oder verschoben - hervorragend für die Gesundheit!"})},
        {"natural breaks only: +2 once and +2 each as completed breaks", Day().natural(2),
         lines({"100", "Natural Breaks | +2 | System detected 2 natural breaks via idle detection",
                "Completing Breaks | +4 | Get Points by completing 2 breaks"}),
         lines({"100", "Natürliche Pausen | +2 | System hat 2 natürliche Pausen via Abwesendheitsserkennung erkannt",
                "Pausen abschließen | +4 | Erhalten Sie Punkte durch 2 abgeschlossene Pausen"})},
        {"texts keep the plain plural form for one", Day().natural(1),
         lines({"100", "Natural Breaks | +2 | System detected 1 natural breaks via idle detection",
                "Completing Breaks | +2 | Get Points by completing 1 breaks"}),
         {}},
        {"a running row counts its planned length as a long session", Day().focus(1, 1800).running(3000).breaks(1),
         lines({"98", "Completing Breaks | +2 | Get Points by completing 1 breaks",
                "Long Work Sessions | -4 | Extended sessions without breaks increase injury risk"}),
         {}},
        {"snoozes and a break ended early", Day().focus(2, 1500, 3).breaks(1).breaks(1, false, true),
         lines({"92", "Completing Breaks | +2 | Get Points by completing 1 breaks",
                "Break Avoidance | -6 | Snoozed 3 breaks - your body and mind needs regular rest",
                "Breaks Ended Early | -2 | Ended 1 breaks early - give yourself the whole break"}),
         {}},
        {"every kind of step, in order",
         Day().focus(5, 5000, 1, 1).natural(1).breaks(1).breaks(1, false, true).holds(2),
         lines({"38", "Natural Breaks | +2 | System detected 1 natural breaks via idle detection",
                "Completing Breaks | +4 | Get Points by completing 2 breaks",
                "High Screen Exposure | -16 | 6.9h - consider reducing screen time",
                "Long Work Sessions | -40 | Extended sessions without breaks increase injury risk",
                "Break Avoidance | -2 | Snoozed 1 breaks - your body and mind needs regular rest",
                "Break Skipping | -4 | Skipped 1 breaks - try to maintain regular break schedule",
                "Breaks Ended Early | -2 | Ended 1 breaks early - give yourself the whole break",
                "On hold | -4 | On hold 2× today — the first one each day is free"}),
         lines({"38", "Natürliche Pausen | +2 | System hat 1 natürliche Pausen via Abwesendheitsserkennung erkannt",
                "Pausen abschließen | +4 | Erhalten Sie Punkte durch 2 abgeschlossene Pausen",
                "Hohe Bildschirmbelastung | -16 | 6.9h - erwägen Sie, die Bildschirmzeit zu reduzieren",
                "Lange Arbeitssitzungen | -40 | Längere Sitzungen ohne Pausen erhöhen das Verletzungsrisiko",
                "Pausenvermeidung | -2 | 1 Pausen verschoben - Ihr Körper und Geist brauchen regelmäßige Ruhe",
                "Pausen überspringen | -4 | 1 Pausen übersprungen - versuchen Sie, den regelmäßigen Pausenplan einzuhalten",
                "Pausen vorzeitig beendet | -2 | 1 Pausen vorzeitig beendet - gönnen Sie sich die ganze Pause",
                "Nicht stören | -4 | Heute 2× Nicht stören – das erste am Tag ist frei"})},
    };
    // English is checked for each case and German where a text is given. A new rule therefore
    // needs a German case as well, or its translation goes untested.
    for (const auto &c : cases) {
        const HealthScoreResult en = analyze(c.day, "en");
        EXPECT_EQ(render(en).toStdString(), c.english.toStdString()) << c.name;
        // Ties the flag to the sign shown to the user; penalties() relies on the flag, so a
        // mismatch would hide or invent a penalty there.
        for (const HealthMetric &m : en.metrics)
            EXPECT_EQ(m.isPositive, m.impact.startsWith(QLatin1Char('+'))) << c.name << ": " << m.title.toStdString();
        if (!c.german.isEmpty()) {
            EXPECT_EQ(render(analyze(c.day, "de")).toStdString(), c.german.toStdString()) << c.name;
        }
    }
}

// Each tier begins one minute past its limit: 301, 361, 421 and 541. The hours show one decimal,
// rounded from the stored double. 315 minutes is exactly 5.25 and goes up to 5.3; 309 is 5.15,
// stored slightly above, and gives 5.2; 333 is 5.55, stored slightly below, and gives 5.5.
// Rounding the decimal value instead would turn 5.5 into 5.6 and 303 minutes into 5.1.
TEST(HealthScore, screen_time_tiers_are_strict_and_hours_round_half_up_on_the_double)
{
    // Rows of at most 40 minutes and one completed break: only the screen-time item costs points.
    const struct
    {
        int minutes;
        // Includes the +2 for the completed break and the +8 compliance bonus. For 361 minutes
        // that is 100 + 2 - 16 + 8 = 94; for 301 it is 102, capped at 100.
        int score;
        const char *english; // "" when no item
        // A null pointer skips German for the row, whereas "" demands that no penalty appears.
        const char *german;
    } cases[] = {
        {300, 100, "", ""},
        {301, 100, "High Screen Time | -8 | 5.0h - consider more breaks", "Hohe Bildschirmzeit | -8 | 5.0h - erwägen Sie mehr Pausen"},
        {303, 100, "High Screen Time | -8 | 5.0h - consider more breaks", nullptr},
        {309, 100, "High Screen Time | -8 | 5.2h - consider more breaks", nullptr},
        {315, 100, "High Screen Time | -8 | 5.3h - consider more breaks", nullptr},
        {318, 100, "High Screen Time | -8 | 5.3h - consider more breaks", nullptr},
        {333, 100, "High Screen Time | -8 | 5.5h - consider more breaks", nullptr},
        {360, 100, "High Screen Time | -8 | 6.0h - consider more breaks", nullptr},
        {361, 94, "High Screen Exposure | -16 | 6.0h - consider reducing screen time",
         "Hohe Bildschirmbelastung | -16 | 6.0h - erwägen Sie, die Bildschirmzeit zu reduzieren"},
        {420, 94, "High Screen Exposure | -16 | 7.0h - consider reducing screen time", nullptr},
        {421, 86, "Excessive Screen Time | -24 | 7.0h exceeds healthy limits", "Excessive Bildschirmzeit | -24 | 7.0h überschreitet gesunde Grenzen"},
        {540, 86, "Excessive Screen Time | -24 | 9.0h exceeds healthy limits", nullptr},
        {541, 70, "Dangerous Screen Exposure | -40 | 9.0h poses serious health risks",
         "Gefährliche Bildschirmbelastung | -40 | 9.0h birgt ernsthafte Gesundheitsrisiken"},
    };
    for (const auto &c : cases) {
        Day day;
        // 301 minutes become seven rows of 40 and one of 21, all below the 41 minutes at which a
        // long session starts to cost. When 40 divides the total, as with 360, the last row has
        // length zero and is harmless. The break row keeps the missing-break penalties away.
        day.focus(c.minutes / 40, 2400).focus(1, (c.minutes % 40) * 60).breaks(1);
        for (const char *language : {"en", "de"}) {
            // Comparing with a std::string compares the letters; two char pointers would compare
            // addresses.
            const char *expected = language == std::string("en") ? c.english : c.german;
            // Must come before the comparison below, because comparing a std::string with a null
            // pointer is undefined.
            if (!expected)
                continue;
            const HealthScoreResult result = analyze(day, language);
            EXPECT_EQ(penalties(result), expected) << c.minutes << " min, " << language;
            EXPECT_EQ(result.score, c.score) << c.minutes << " min";
        }
    }
}

// The limits are strict: 60 minutes cost nothing, 61 to 120 cost 16 points, and from 121 the
// penalty is 36 in place of the 16, not on top of it.
TEST(HealthScore, break_compliance_applies_only_to_a_day_without_break_rows)
{
    const struct
    {
        int minutes;
        // One row is enough to lift the penalty, even if that break was not completed.
        bool breakRow;
        const char *item; // "" when no item
    } cases[] = {
        {60, false, ""},
        {61, false, "Poor Break Habits | -16 | Missing breaks after 61m of screen time"},
        {120, false, "Poor Break Habits | -16 | Missing breaks after 120m of screen time"},
        {121, false, "No Break Compliance | -36 | No breaks in 121m increases RSI and eye strain risk"},
        {121, true, ""},
    };
    for (const auto &c : cases) {
        Day day;
        // Split as in the tier test, so no row is long enough to add a penalty of its own: 121
        // minutes are three rows of 40 and one of 1.
        day.focus(c.minutes / 40, 2400).focus(1, (c.minutes % 40) * 60);
        if (c.breakRow)
            day.breaks(1, false); // neither completed nor ended early: a break still running
        EXPECT_EQ(penalties(analyze(day, "en")), c.item) << c.minutes << " min, break row " << c.breakRow;
    }
}

// Tiers start at 41, 61 and 91 whole minutes and cost 4, 8 and 16 points. Seconds are cut off
// first: 3659 s is 60 minutes and stays at -4, while 3660 s is 61 and costs 8.
TEST(HealthScore, long_sessions_take_one_tier_per_row_by_whole_minutes)
{
    const struct
    {
        // An empty value builds a running row, whose planned length is then the one that counts.
        std::optional<std::int64_t> actualSeconds;
        std::int64_t plannedSeconds;
        const char *impact; // "" when no item
    } cases[] = {
        {2459, 1500, ""},      // 40.98 minutes truncate to 40
        {2460, 1500, "-4"},
        {3659, 1500, "-4"},
        {3660, 1500, "-8"},
        {5459, 1500, "-8"},
        {5460, 1500, "-16"},
        {20000, 1500, "-16"},  // the top tier only, not the sum of the tiers
        {std::nullopt, 5460, "-16"},
        {600, 5460, ""},       // the actual length wins over the planned one
    };
    for (const auto &c : cases) {
        Day day;
        // Tests whether a value is present, not whether it is above zero; 0 seconds would still
        // make a finished row.
        if (c.actualSeconds)
            day.focus(1, *c.actualSeconds);
        else
            day.running(c.plannedSeconds);
        DailyStats stats = day.breaks(1).stats();
        // focus() always writes a plan of 1500 s, so the plan under test is put in afterwards.
        // Without this the last case would not set a 600 s actual length against a 5460 s plan.
        // For a running row it writes the same value again.
        stats.focusSessions.front().plannedDurationSeconds = c.plannedSeconds;
        const HealthScoreResult result =
            test::wait(HealthScoreCalculator().analyzeHealthBehavior(stats, lookupAppLocalizations(QStringLiteral("en"))));
        // Picks out one item because others can appear as well: 20000 s is 333 minutes, which also
        // brings the screen-time penalty.
        const HealthMetric *item = findMetric(result, QStringLiteral("Long Work Sessions"));
        // A missing metric becomes an empty string, matching the "" in the table without following
        // a null pointer.
        EXPECT_EQ(item ? item->impact.toStdString() : std::string(), c.impact)
            << (c.actualSeconds ? *c.actualSeconds : -1) << " s actual, " << c.plannedSeconds << " s planned";
    }
}

// The hour is strict, so 60 minutes earn nothing and 61 do. Each refusal case changes one thing
// from the 61-minute day, which ties the lost bonus to that change. A single hold keeps the bonus,
// in line with the first hold of the day being free of points.
TEST(HealthScore, perfect_compliance_needs_an_hour_and_no_avoidance_or_second_hold)
{
    const struct
    {
        const char *name;
        Day day;
        bool bonus;
    } cases[] = {
        {"61 minutes", Day().focus(1, 2400).focus(1, 1260).breaks(1), true},
        {"60 minutes", Day().focus(1, 2400).focus(1, 1200).breaks(1), false},
        {"a snooze", Day().focus(1, 2400, 1).focus(1, 1260).breaks(1), false},
        {"a skip", Day().focus(1, 2400, 0, 1).focus(1, 1260).breaks(1), false},
        {"a break ended early", Day().focus(1, 2400).focus(1, 1260).breaks(1, false, true), false},
        {"one hold", Day().focus(1, 2400).focus(1, 1260).breaks(1).holds(1), true},
        {"two holds", Day().focus(1, 2400).focus(1, 1260).breaks(1).holds(2), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(findMetric(analyze(c.day, "en"), QStringLiteral("Perfect Break Compliance")) != nullptr, c.bonus) << c.name;
}

// Tests both sides of each edge: 39 and 40, 69 and 70, plus the ends 1 and 100 of the score range.
TEST(HealthScoreColors, bands_change_at_40_and_70_with_the_light_theme_values)
{
    const struct
    {
        int score;
        const char *color;
    } cases[] = {{1, "#d2515c"}, {39, "#d2515c"}, {40, "#c9862a"}, {69, "#c9862a"}, {70, "#17a184"}, {100, "#17a184"}};
    for (const auto &c : cases) {
        const QColor color = HealthScoreColors::band(c.score);
        EXPECT_EQ(color.name().toStdString(), c.color) << c.score;
        // Checked separately because QColor::name() gives "#rrggbb" and leaves transparency out.
        EXPECT_EQ(color.alpha(), 255) << c.score;
    }
}
