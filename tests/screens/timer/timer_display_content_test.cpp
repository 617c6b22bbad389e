// What the timer page's display shows for the timer's cells, in both languages.
#include "app/l10n/app_localizations.h"
#include "app/screens/timer/countdown_text.h"
#include "app/screens/timer/timer_display_content.h"
#include "app/utils/app_theme.h"
#include "app/utils/theme_palette.h"
#include "tests/support/database_fixtures.h"

#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

// Monday 2 March 2026, 14:00.
const QDateTime now = local(2026, 3, 2, 14, 0);

// A state with a fixed now, so that clock times in the texts can be worked out. The planned focus
// length of 1500 s is set apart from remaining and total, which stay 0 unless given.
TimerDisplayInput input(TimerState state, int remaining = 0, int total = 0)
{
    TimerDisplayInput in;
    in.state = state;
    in.remaining = remaining;
    in.total = total;
    in.focusDurationSeconds = 1500;
    in.now = now;
    return in;
}

// A hold is not a timer state of its own: it is the state none with an end and a reason.
TimerDisplayInput onHold(HoldReason reason, const QDateTime &until)
{
    TimerDisplayInput in = input(TimerState::none);
    in.suspendedUntil = until;
    in.holdReason = reason;
    return in;
}

// Works on its own copy, so it can be wrapped around input() or onHold() inside the tables.
TimerDisplayInput withCounts(TimerDisplayInput in, int sessions, int breaks = 0)
{
    in.sessionsToday = sessions;
    in.breaksToday = breaks;
    return in;
}

// A null pointer and an empty string mean different things here: null expects no value, while ""
// expects a text that is empty, as for the main text when away.
struct Expected
{
    const char *title;
    const char *subtitle; // null: none
    const char *eyebrow;  // null: none
    const char *main;
    const char *caption;
    const char *wavesLabel; // null: none
};

struct Case
{
    const char *name;
    TimerDisplayInput in;
    Expected en;
    Expected de;
};

// Keeps null and "" apart: null becomes nullopt, "" an optional that holds an empty string.
std::optional<QString> text(const char *s)
{
    return s ? std::optional<QString>(QString::fromUtf8(s)) : std::nullopt;
}

} // namespace

TEST(TimerDisplayContent, texts_of_each_state_in_both_languages)
{
    // Ends are now plus the remaining seconds, shown without seconds: 1490 s after 14:00 is
    // 14:24:50, so "14:24". When ready, the main text comes from the planned length, 1500 s or
    // 25:00, as remaining is 0. A count of 0 gives no subtitle, and 1 takes the singular. The away
    // case has counts but must not show them. A hold that ends on another day gets the weekday
    // before the time.
    const Case cases[] = {
        {"ready, no session yet", input(TimerState::none),
         {"Ready", nullptr, nullptr, "25:00", "Start your Lumivanta Time", nullptr},
         {"Bereit", nullptr, nullptr, "25:00", "Starten Sie Ihre Lumivanta-Zeit", nullptr}},
        {"ready after one session", withCounts(input(TimerState::none), 1),
         {"Ready", "1 session today", nullptr, "25:00", "Start your Lumivanta Time", nullptr},
         {"Bereit", "1 Sitzung heute", nullptr, "25:00", "Starten Sie Ihre Lumivanta-Zeit", nullptr}},
        {"ready after three sessions", withCounts(input(TimerState::none), 3),
         {"Ready", "3 sessions today", nullptr, "25:00", "Start your Lumivanta Time", nullptr},
         {"Bereit", "3 Sitzungen heute", nullptr, "25:00", "Starten Sie Ihre Lumivanta-Zeit", nullptr}},
        {"manual hold ending today", withCounts(onHold(HoldReason::manual, local(2026, 3, 2, 15, 30)), 2),
         {"On hold", "2 sessions today", "UNTIL", "15:30", "No breaks, no reminders 😌", nullptr},
         {"Nicht stören", "2 Sitzungen heute", "BIS", "15:30", "Keine Pausen, keine Erinnerungen 😌", nullptr}},
        {"outside working hours until tomorrow", onHold(HoldReason::schedule, local(2026, 3, 3, 8, 0)),
         {"Outside working hours", nullptr, "UNTIL", "Tue 08:00", "No breaks, no reminders 😌", nullptr},
         {"Außerhalb der Arbeitszeit", nullptr, "BIS", "Di. 08:00", "Keine Pausen, keine Erinnerungen 😌", nullptr}},
        {"away", withCounts(input(TimerState::idle, 0, 0), 2, 1),
         {"Away", nullptr, nullptr, "", "Idle detected.", nullptr},
         {"Abwesend", nullptr, nullptr, "", "Abwesendheit erkannt.", nullptr}},
        {"first focus period of the day", withCounts(input(TimerState::focusing, 1490, 1500), 1),
         {"Screen Time", "Session 1 today", nullptr, "24:50", "Break at 14:24", nullptr},
         {"Bildschirmzeit", "Sitzung 1 heute", nullptr, "24:50", "Pause um 14:24", nullptr}},
        {"a long focus period", withCounts(input(TimerState::focusing, 6000, 6000), 4),
         {"Screen Time", "Session 4 today", nullptr, "100:00", "Break at 15:40", nullptr},
         {"Bildschirmzeit", "Sitzung 4 heute", nullptr, "100:00", "Pause um 15:40", nullptr}},
        {"second break", withCounts(input(TimerState::breaking, 300, 300), 2, 2),
         {"Break", "Break 2 today", nullptr, "05:00", "Back at 14:05", "Back 14:05"},
         {"Pause", "Pause 2 heute", nullptr, "05:00", "Weiter um 14:05", "Weiter 14:05"}},
    };
    const AppTheme theme = AppTheme::lightTheme();
    for (const Case &c : cases) {
        for (const bool german : {false, true}) {
            const Expected &e = german ? c.de : c.en;
            const TimerDisplayContent got =
                timerDisplayContent(c.in, lookupAppLocalizations(german ? "de" : "en"), theme);
            // The checks below run 18 times from the same lines, so a failure needs the case and
            // the language to be told apart.
            SCOPED_TRACE(std::string(c.name) + (german ? " (de)" : " (en)"));
            EXPECT_EQ(got.title, QString::fromUtf8(e.title));
            // Compares optionals, so an empty subtitle does not pass for a missing one.
            EXPECT_EQ(got.subtitle, text(e.subtitle));
            EXPECT_EQ(got.readout.eyebrow, text(e.eyebrow));
            EXPECT_EQ(got.readout.main, QString::fromUtf8(e.main));
            EXPECT_EQ(got.readout.caption, QString::fromUtf8(e.caption));
            EXPECT_EQ(got.wavesLabel, text(e.wavesLabel));
        }
    }
}

TEST(TimerDisplayContent, colours_and_dial_flags_follow_the_state)
{
    const AppTheme theme = AppTheme::darkTheme();
    const AppLocalizations &en = lookupAppLocalizations("en");
    // Both colours must be taken for the same brightness as the theme above, or the comparisons
    // below fail.
    const QColor tide = AppColor::tideOn(Brightness::dark), balm = AppColor::balmOn(Brightness::dark);
    // Active and knob are separate flags: the ready dial is active, with its ticks in a paler
    // accent, but has no knob because no period is running. On hold and away are inactive. Waves
    // belong to the break alone.
    struct Row
    {
        const char *name;
        TimerDisplayInput in;
        QColor title, accent;
        bool active, knob, waves;
    } rows[] = {
        {"ready", input(TimerState::none), theme.colors.onSurfaceVariant, withOpacity(tide, 0.55), true, false, false},
        {"on hold", onHold(HoldReason::manual, now.addSecs(3600)), tide, tide, false, false, false},
        {"away", input(TimerState::idle), balm, balm, false, false, false},
        {"focusing", input(TimerState::focusing, 60, 1500), tide, tide, true, true, false},
        {"breaking", input(TimerState::breaking, 60, 300), balm, balm, true, true, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const TimerDisplayContent c = timerDisplayContent(r.in, en, theme);
        EXPECT_EQ(c.titleColour, r.title);
        EXPECT_EQ(c.accent, r.accent);
        EXPECT_EQ(c.active, r.active);
        EXPECT_EQ(c.showKnob, r.knob);
        EXPECT_EQ(c.showWaves, r.waves);
    }
    // These colours belong to parts that just one state shows, so they are checked outside the
    // table.
    const TimerDisplayContent hold = timerDisplayContent(onHold(HoldReason::manual, now.addSecs(60)), en, theme);
    EXPECT_EQ(hold.readout.eyebrowColour, tide);
    const TimerDisplayContent breaking = timerDisplayContent(input(TimerState::breaking, 60, 300), en, theme);
    EXPECT_EQ(breaking.wavesLabelColour, tide) << "the waves' label is blue on the green break";
    // When away, the main text is empty and the readout carries an icon instead, in the same
    // colour as the title.
    const TimerDisplayContent away = timerDisplayContent(input(TimerState::idle), en, theme);
    EXPECT_FALSE(away.readout.awayIcon.isEmpty());
    EXPECT_EQ(away.readout.awayColour, balm);
    EXPECT_EQ(away.readout.captionColour, theme.colors.onSurfaceVariant);
}

// Progress is (total - remaining) / total, so 750 of 1500 s left gives 0.5. It is not held at 0: a
// snooze that leaves 1620 of 1500 s gives -120 / 1500 = -0.08. A total of 0 must give 0 instead of
// a division by zero.
TEST(TimerDisplayContent, progress_is_the_part_of_the_period_gone_and_zero_when_nothing_counts)
{
    const AppTheme theme = AppTheme::lightTheme();
    const AppLocalizations &en = lookupAppLocalizations("en");
    // The last two rows have a remaining time and a total that would give about 0.93. They expect
    // 0 because progress counts only while focusing or breaking.
    struct Row
    {
        TimerDisplayInput in;
        double progress;
    } rows[] = {
        {input(TimerState::focusing, 1500, 1500), 0.0},
        {input(TimerState::focusing, 750, 1500), 0.5},
        {input(TimerState::breaking, 0, 300), 1.0},
        {input(TimerState::focusing, 1620, 1500), -0.08}, // snoozed past the planned length
        {input(TimerState::focusing, 10, 0), 0.0},        // no total
        {input(TimerState::none, 100, 1500), 0.0},
        {input(TimerState::idle, 100, 1500), 0.0},
    };
    // Compared with a tolerance, since values such as -0.08 have no exact binary form.
    for (const Row &r : rows)
        EXPECT_NEAR(timerDisplayContent(r.in, en, theme).progress, r.progress, 1e-9) << timerStateName(r.in.state).toStdString();
}

// The key is the state's name, a hyphen, and whether a hold is on. The remaining seconds are not
// part of it, so it stays the same from one second to the next.
TEST(TimerDisplayContent, the_dial_key_names_the_state_and_the_hold)
{
    const AppTheme theme = AppTheme::lightTheme();
    const AppLocalizations &en = lookupAppLocalizations("en");
    EXPECT_EQ(timerDisplayContent(input(TimerState::focusing, 5, 10), en, theme).key, QStringLiteral("focusing-false"));
    EXPECT_EQ(timerDisplayContent(input(TimerState::none), en, theme).key, QStringLiteral("none-false"));
    EXPECT_EQ(timerDisplayContent(onHold(HoldReason::schedule, now.addSecs(60)), en, theme).key,
              QStringLiteral("none-true"));
    // A hold end without a running state other than none is not a hold.
    TimerDisplayInput breaking = input(TimerState::breaking, 5, 10);
    // A hold end can still be set while a break runs. The state decides, so the key must end in
    // false.
    breaking.suspendedUntil = now.addSecs(60);
    EXPECT_EQ(timerDisplayContent(breaking, en, theme).key, QStringLiteral("breaking-false"));
}

// Minutes are the whole seconds divided by 60, with at least two digits and no hour part: 3600 s
// is "60:00" and 6000 s is "100:00". Negative seconds show as zero and never get a minus sign.
TEST(CountdownText, whole_minutes_never_wrap_at_the_hour)
{
    const std::pair<std::int64_t, const char *> rows[] = {
        {0, "00:00"}, {65, "01:05"}, {1500, "25:00"}, {3599, "59:59"}, {3600, "60:00"}, {6000, "100:00"}, {-5, "00:00"},
    };
    // Inside this loop `text` is the expected string of the row and hides the helper function of
    // that name.
    for (const auto &[seconds, text] : rows)
        EXPECT_EQ(countdownText(seconds), QString::fromLatin1(text)) << seconds;
}
