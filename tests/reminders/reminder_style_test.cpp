// The reminder vocabulary: tones, icons, built-in texts, display fallbacks, daily windows and
// minutes of the day.
#include "app/l10n/app_localizations.h"
#include "app/reminders/built_in_reminders.h"
#include "app/reminders/reminder_display.h"
#include "app/reminders/reminder_icons.h"
#include "app/reminders/reminder_tone.h"
#include "app/utils/lucide_icons.h"
#include "tests/support/database_fixtures.h"

#include <QFontMetrics>
#include <QSet>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {
// Two languages are used so that a text taken from the wrong catalogue fails a check.
const AppLocalizations &en() { return lookupAppLocalizations(QStringLiteral("en")); }
const AppLocalizations &de() { return lookupAppLocalizations(QStringLiteral("de")); }

// An absent text stays nullopt, which is distinct from an empty or blank one. Fields that aren't
// passed keep their defaults.
Reminder row(const char *id, std::optional<QString> title = std::nullopt, std::optional<QString> message = std::nullopt)
{
    Reminder r;
    r.id = QString::fromLatin1(id);
    r.title = std::move(title);
    r.message = std::move(message);
    return r;
}
} // namespace

// Another case, a leading space or the toString form "ReminderTone.rose" gives tide, just as an
// empty or absent text does. As tide is a valid name too, the result alone doesn't tell whether
// the text was recognised.
TEST(ReminderTone, parses_member_names_exactly_and_falls_back_to_tide)
{
    const struct
    {
        std::optional<QString> text;
        ReminderTone tone;
    } cases[] = {
        {QStringLiteral("tide"), ReminderTone::tide},  {QStringLiteral("balm"), ReminderTone::balm},
        {QStringLiteral("amber"), ReminderTone::amber}, {QStringLiteral("rose"), ReminderTone::rose},
        {QStringLiteral("Rose"), ReminderTone::tide},  {QStringLiteral(" rose"), ReminderTone::tide},
        {QStringLiteral("ReminderTone.rose"), ReminderTone::tide}, {QString(), ReminderTone::tide},
        {std::nullopt, ReminderTone::tide},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReminderTone::parse(c.text), c.tone) << (c.text ? c.text->toStdString() : "absent");

    // name() gives the form that parse accepts. The toString() form carries the type as a prefix
    // and would parse as tide.
    EXPECT_EQ(ReminderTone(ReminderTone::rose).name(), QStringLiteral("rose"));
    EXPECT_EQ(ReminderTone(ReminderTone::amber).toString(), QStringLiteral("ReminderTone.amber"));
    // A tone's index must equal its place in the list, and its name must parse back to the same
    // tone. Whoever adds or reorders a tone has to keep these in step.
    for (int i = 0; i < int(reminderTones.size()); ++i) {
        EXPECT_EQ(reminderTones[size_t(i)].index(), i);
        EXPECT_EQ(ReminderTone::parse(reminderTones[size_t(i)].name()), reminderTones[size_t(i)]);
    }
}

TEST(ReminderTone, takes_its_colour_from_the_theme_tokens)
{
    // The expected colours come from the theme tokens, so a changed palette needs no change here
    // as long as each tone keeps using its own token.
    for (Brightness b : {Brightness::light, Brightness::dark}) {
        EXPECT_EQ(ReminderTone(ReminderTone::tide).on(b), AppColor::tideOn(b));
        EXPECT_EQ(ReminderTone(ReminderTone::balm).on(b), AppColor::balmOn(b));
        EXPECT_EQ(ReminderTone(ReminderTone::amber).on(b), AppColor::amberOn(b));
        EXPECT_EQ(ReminderTone(ReminderTone::rose).on(b), AppColor::roseOn(b));
    }
    // The loop would also pass if the light and dark tokens were equal, so this checks that tide
    // really depends on the brightness.
    EXPECT_NE(ReminderTone(ReminderTone::tide).on(Brightness::light), ReminderTone(ReminderTone::tide).on(Brightness::dark));
}

TEST(ReminderIcons, every_name_is_a_distinct_glyph_of_the_icon_font_and_unknown_names_give_the_bell)
{
    // With no icon font loaded the glyph checks below would mean nothing, so the test stops here.
    ASSERT_FALSE(LucideIcons::family().isEmpty());
    const QFontMetrics metrics(LucideIcons::font(24));
    QSet<char32_t> codes;
    for (const char *name : ReminderIcons::names) {
        const std::optional<char32_t> code = LucideIcons::codepoint(QLatin1String(name));
        // Has to be an ASSERT, because the next lines dereference the optional.
        ASSERT_TRUE(code.has_value()) << name;
        // Knowing a code point isn't enough: the loaded font must also have a glyph for it.
        EXPECT_TRUE(metrics.inFontUcs4(*code)) << name;
        codes.insert(*code);
        EXPECT_EQ(ReminderIcons::of(QString::fromLatin1(name)), LucideIcons::glyph(QLatin1String(name)));
    }
    // The set drops repeats, so two names with the same code point would leave it smaller than the
    // list of names. Adding an icon name means raising this number.
    EXPECT_EQ(codes.size(), 32);
    // Pins one icon to a fixed code point, since the comparison in the loop would still hold if
    // both lookups were wrong in the same way.
    EXPECT_EQ(ReminderIcons::of(QStringLiteral("scanEye")), QString(QChar(0xE536)));

    const QString bell = LucideIcons::glyph(QStringLiteral("bell"));
    // If the bell were empty, the fallback checks below would pass without any icon being shown.
    ASSERT_FALSE(bell.isEmpty());
    // alarmClock is a Lucide icon, but not one of the reminder icons.
    for (const char *other : {"Eye", "scan-eye", "alarmClock", ""})
        EXPECT_EQ(ReminderIcons::of(QString::fromLatin1(other)), bell) << other;
    EXPECT_EQ(ReminderIcons::of(std::nullopt), bell);
}

TEST(BuiltInReminders, have_their_default_texts_in_english_and_german)
{
    const struct
    {
        const char *id;
        const char *enTitle, *enMessage, *deTitle, *deMessage;
    } texts[] = {
        {"posture", "Check Your Posture", "Stand up and straighten your back", "Haltung überprüfen",
         "Steh auf und streck deinen Rücken"},
        {"blinking", "Blink Your Eyes", "Take a moment to blink and rest your eyes", "Blinzeln Sie",
         "Nehmen Sie sich einen Moment zum Blinzeln und zum Ausruhen der Augen"},
        {"drinking", "Stay Hydrated", "Time to drink some water", "Ausreichend trinken", "Zeit, etwas Wasser zu trinken"},
        {"standing", "Stand Up & Stretch", "Take a short break and move around", "Aufstehen & Dehnen",
         "Machen Sie eine kurze Pause und bewegen Sie sich"},
    };
    // The German texts contain umlauts stored as UTF-8, so the texts are read with fromUtf8;
    // fromLatin1 would turn each umlaut into two characters.
    for (const auto &t : texts) {
        const QString id = QString::fromLatin1(t.id);
        EXPECT_TRUE(BuiltInReminders::isBuiltIn(id));
        EXPECT_EQ(BuiltInReminders::title(id, en()), QString::fromUtf8(t.enTitle));
        EXPECT_EQ(BuiltInReminders::message(id, en()), QString::fromUtf8(t.enMessage));
        EXPECT_EQ(BuiltInReminders::title(id, de()), QString::fromUtf8(t.deTitle));
        EXPECT_EQ(BuiltInReminders::message(id, de()), QString::fromUtf8(t.deMessage));
    }
    // Ids are compared with their case. An id that isn't built in gives nullopt and not an empty
    // string, so a caller can tell that there is no text and use its own fallback.
    for (const char *other : {"Posture", "custom_1700000000000000", ""}) {
        EXPECT_FALSE(BuiltInReminders::isBuiltIn(QString::fromLatin1(other))) << other;
        EXPECT_EQ(BuiltInReminders::title(QString::fromLatin1(other), en()), std::nullopt);
        EXPECT_EQ(BuiltInReminders::message(QString::fromLatin1(other), de()), std::nullopt);
    }
}

// The reminder's own text is trimmed and used if anything is left, then comes the built-in text in
// the asked language, then a generic title or an empty message. For example, "  Sit up  " shows as
// "Sit up" in both languages, while a title of three spaces on posture gives "Check Your Posture"
// in English and "Haltung überprüfen" in German.
TEST(ReminderDisplay, own_texts_win_when_not_blank_then_built_in_then_generic)
{
    const struct
    {
        Reminder reminder;
        const char *title, *message, *germanTitle;
    } cases[] = {
        {row("posture", QStringLiteral("  Sit up  "), QStringLiteral(" Now ")), "Sit up", "Now", "Sit up"},
        {row("posture", QStringLiteral("   "), QString()), "Check Your Posture", "Stand up and straighten your back",
         "Haltung überprüfen"},
        {row("standing"), "Stand Up & Stretch", "Take a short break and move around", "Aufstehen & Dehnen"},
        {row("custom_1", QStringLiteral("Tea"), std::nullopt), "Tea", "", "Tea"},
        {row("custom_1", QStringLiteral(" "), QStringLiteral("  ")), "Reminder", "", "Erinnerung"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ReminderDisplay::displayTitle(c.reminder, en()), QString::fromUtf8(c.title)) << c.title;
        EXPECT_EQ(ReminderDisplay::displayMessage(c.reminder, en()), QString::fromUtf8(c.message)) << c.title;
        EXPECT_EQ(ReminderDisplay::displayTitle(c.reminder, de()), QString::fromUtf8(c.germanTitle)) << c.title;
    }

    Reminder custom = row("custom_1");
    // Icon and tone are held as plain text and are turned into a glyph and a tone by the display
    // functions.
    custom.iconName = QStringLiteral("leaf");
    custom.tone = QStringLiteral("amber");
    EXPECT_EQ(ReminderDisplay::icon(custom), LucideIcons::glyph(QStringLiteral("leaf")));
    EXPECT_EQ(ReminderDisplay::reminderTone(custom), ReminderTone::amber);
    EXPECT_FALSE(ReminderDisplay::isBuiltIn(custom));
    // The id is enough for this: the row sets nothing else.
    EXPECT_TRUE(ReminderDisplay::isBuiltIn(row("drinking")));
}

// Bounds are minutes of the day. 480 to 1020 is 08:00 to 17:00, so 08:00 and 16:59 are inside and
// 17:00 is outside. When the start is later than the end the window runs over midnight: 1320 to
// 360 is 22:00 to 06:00, so 23:30 and 05:59 are inside and 12:00 is outside. A missing bound or
// two equal ones mean active all day, which is why 480 to 480 holds at 03:00.
TEST(ReminderDisplay, daily_windows_include_their_start_exclude_their_end_and_may_cross_midnight)
{
    // Fixes the local zone, so the results don't depend on the settings of the machine that runs
    // the test.
    const ScopedTimeZone zone("Europe/Berlin");
    const struct
    {
        std::optional<std::int64_t> from, until;
        int hour, minute;
        bool active;
    } cases[] = {
        {std::nullopt, std::nullopt, 3, 0, true},
        {std::nullopt, 600, 12, 0, true},
        {480, std::nullopt, 3, 0, true},
        {480, 480, 3, 0, true},
        {480, 480, 8, 0, true},
        {480, 1020, 7, 59, false},
        {480, 1020, 8, 0, true},
        {480, 1020, 16, 59, true},
        {480, 1020, 17, 0, false},
        {1320, 360, 23, 30, true},
        {1320, 360, 22, 0, true},
        {1320, 360, 21, 59, false},
        {1320, 360, 5, 59, true},
        {1320, 360, 6, 0, false},
        {1320, 360, 12, 0, false},
    };
    for (const auto &c : cases) {
        Reminder r = row("custom_1");
        r.activeFromMinute = c.from;
        r.activeUntilMinute = c.until;
        // The extra 30 seconds must not shift a boundary: 07:59:30 is still before a start at
        // 08:00, and 16:59:30 is still inside a window that ends at 17:00.
        EXPECT_EQ(ReminderDisplay::isActiveAt(r, local(2026, 3, 2, c.hour, c.minute, 30)), c.active)
            << c.from.value_or(-1) << "-" << c.until.value_or(-1) << " at " << c.hour << ":" << c.minute;
    }
    // The local time counts, not the instant's UTC time.
    Reminder morning = row("custom_1");
    morning.activeFromMinute = 480;
    morning.activeUntilMinute = 540;
    // Berlin is one hour ahead of UTC on this date, so the value passed reads 07:30, outside the
    // window of 08:00 to 09:00. It counts as active only if it is converted to local time first.
    EXPECT_TRUE(ReminderDisplay::isActiveAt(morning, local(2026, 3, 2, 8, 30).toUTC()));
}

// Values outside 0 to 1439 wrap around the day in both directions. 1515 becomes 1515 - 1440 = 75,
// which is 01:15, and -61 becomes -61 + 1440 = 1379, which is 22:59. The remainder operator of C++
// keeps the sign of a negative number, so on its own it would not give a valid time for -61.
TEST(FormatMinuteOfDay, writes_two_digit_hours_and_minutes_within_one_day)
{
    const struct
    {
        std::int64_t minute;
        const char *text;
    } cases[] = {{0, "00:00"}, {5, "00:05"}, {75, "01:15"}, {600, "10:00"}, {1439, "23:59"},
                 {1440, "00:00"}, {1515, "01:15"}, {-1, "23:59"}, {-60, "23:00"}, {-61, "22:59"}};
    for (const auto &c : cases)
        EXPECT_EQ(formatMinuteOfDay(c.minute), QString::fromLatin1(c.text)) << c.minute;
}
