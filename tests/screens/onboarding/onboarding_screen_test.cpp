// The first-run pages over real settings in memory and a real reminder service on a database
// file: the defaults and choices each page offers, each control storing at once, the pager and
// its bar, the language switch and the end of the first run.
#include "app/l10n/locale_frame.h"
#include "app/screens/onboarding/onboarding_bottom_bar.h"
#include "app/screens/onboarding/onboarding_pager.h"
#include "app/screens/onboarding/onboarding_pages.h"
#include "app/screens/onboarding/onboarding_screen.h"
#include "app/screens/settings/setting_rows.h"
#include "app/services/app_database.h"
#include "app/services/database_service.h"
#include "app/services/reminder_service.h"
#include "app/widgets/elided_label.h"
#include "app/utils/theme_style.h"
#include "tests/support/database_fixtures.h"
#include "tests/support/screenshot.h"
#include "tests/support/settings_page_fixture.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

// Members are built in the order they are declared: the database before the reminder service that
// uses it, and the frame before the notifier that calls it. The screen is declared last and so
// destroyed first, while the settings, the reminders and the counter it was given still exist.
class Onboarding : public SettingsPageTest
{
protected:
    // Clears at both ends, so that a test neither starts on a database file left behind nor leaves
    // its own to the next one.
    Onboarding() : database(std::make_unique<FakeLastActiveStore>()) { clearDatabaseFolders(); }
    ~Onboarding() override { clearDatabaseFolders(); }

    // Builds and shows the screen on the first call and returns the same one afterwards. A test
    // can therefore store values or look at the reminder service before the screen exists;
    // whatever the pages must find when they are built has to be set before this is first called,
    // directly or through page(), next() or a button getter.
    OnboardingScreen &screen()
    {
        if (!_screen) {
            _screen = std::make_unique<OnboardingScreen>(OnboardingScreen::Deps{settings.get(), &reminders},
                                                         [this] { ++completed; });
            // A fixed size keeps the geometry checks and the pictures from depending on the size
            // hints.
            _screen->resize(1000, 760);
            _screen->show();
        }
        return *_screen;
    }
    // The cast is unchecked, so the type must fit the index: 0 welcome, 1 timer lengths, 2 long
    // break, 3 break behaviour, 4 reminders, 5 app behaviour. A wrong pair is undefined behaviour,
    // not a failed test.
    template<typename Page>
    Page &page(int index)
    {
        return *static_cast<Page *>(screen().page(index));
    }
    // Moves with the bar's right-hand button and waits for the pager to settle.
    void next()
    {
        screen()._nextPage();
        // ASSERT_TRUE returns from the function it stands in, which must be void. A time-out here
        // ends only this helper, and the calling test goes on to its next line.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !screen().pager()->isMoving(); }, 2000));
    }
    static QStringList itemTexts(const QComboBox *box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    BarButton *nextButton() { return screen().bottomBar()->nextButton(); }
    BarButton *backButton() { return screen().bottomBar()->backButton(); }

    // Pins the time zone, so that nothing here depends on the zone of the machine running the
    // tests.
    ScopedTimeZone zone{"Europe/Berlin"};
    ScopedFakeClock time;
    DatabaseService database;
    // The callback takes the reminder and finishes at once, so a reminder that comes due during a
    // test has no effect.
    ReminderService reminders{database, [](Reminder, bool) -> QCoro::Task<> { co_return; }};
    LocaleFrame frame{LocaleFrame::mainLanguages};
    // Joins the stored language to the labels: a change of settings->locale sets the frame's
    // language. The notifier has to be kept as a member, because destroying it ends the
    // subscription. It runs on changes only, not for the value already there.
    QPropertyNotifier followLanguage = settings->locale.addNotifier([this] { frame.setLanguage(settings->locale.value()); });
    // Counts the calls of the screen's completion callback, so a test can tell no call, one call
    // and a repeated call apart.
    int completed = 0;

private:
    std::unique_ptr<OnboardingScreen> _screen;
};

} // namespace

TEST_F(Onboarding, a_first_run_shows_the_defaults_and_the_pages_own_choices_in_both_languages)
{
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        SCOPED_TRACE(language.toStdString());
        frame.setLanguage(language);
        // A screen of its own for each language, built after the language is set and never shown,
        // so the pages are read just as they are constructed.
        OnboardingScreen fresh({settings.get(), &reminders}, [] {});
        auto &lengths = *static_cast<TimerLengthsPage *>(fresh.page(1));
        EXPECT_EQ(lengths.focusCard()->badge()->text(), QStringLiteral("20 min"));
        EXPECT_EQ(lengths.breakCard()->badge()->text(), QStringLiteral("3 min"));
        // 5 to 60 in steps of 5; 1 to 15 in steps of 1.
        EXPECT_EQ(lengths.focusCard()->slider()->maximum(), 11);
        // A slider holds a step, not minutes: focus step 3 is 5 + 3 × 5 = 20 and the last step,
        // 11, is 60. The break slider starts at 1, so its step 14 is 1 + 14 = 15.
        EXPECT_EQ(lengths.focusCard()->valueAt(3), 20);
        EXPECT_EQ(lengths.breakCard()->valueAt(14), 15);
        auto &longBreak = *static_cast<LongBreakPage *>(fresh.page(2));
        EXPECT_FALSE(longBreak.enableCard()->toggle()->isChecked());
        EXPECT_TRUE(longBreak.durationCard()->isHidden());
        EXPECT_EQ(longBreak.durationCard()->badge()->text(), QStringLiteral("15 min"));
        EXPECT_EQ(longBreak.durationCard()->valueAt(8), 45);
        // selectedValue() is the number behind a label, not its row: the first row stands for 2
        // sessions and the last for 6.
        EXPECT_EQ(longBreak.intervalCard()->dropdown()->selectedValue(), 4);
        auto &behavior = *static_cast<BreakBehaviorPage *>(fresh.page(3));
        EXPECT_EQ(behavior.skipLimitCard()->dropdown()->selectedValue(), 2);
        EXPECT_EQ(behavior.snoozeLimitCard()->dropdown()->selectedValue(), 3);
        auto &app = *static_cast<AppBehaviorPage *>(fresh.page(5));
        for (SwitchCard *card : {app.autostartCard(), app.launchAtLoginCard(), app.allDisplaysCard()})
            EXPECT_FALSE(card->toggle()->isChecked());
        if (language == QLatin1String("en")) {
            // Rows and values part here: row 3 is 3 times but row 4 is 5 times, so a row number
            // can't be stored as the limit.
            EXPECT_EQ(itemTexts(behavior.snoozeLimitCard()->dropdown()),
                      (QStringList{"No limit", "1 time", "2 times", "3 times", "5 times"}));
            EXPECT_EQ(itemTexts(behavior.skipLimitCard()->dropdown()), (QStringList{"No limit", "1 time", "2 times", "3 times"}));
            EXPECT_EQ(itemTexts(longBreak.intervalCard()->dropdown()).first(), QStringLiteral("Every 2 sessions"));
            EXPECT_EQ(app.autostartCard()->description()->text(),
                      QStringLiteral("Start Screen Time session automatically when app opens"));
        } else {
            EXPECT_EQ(itemTexts(behavior.snoozeLimitCard()->dropdown()),
                      (QStringList{"Keine Grenze", "1 Mal", "2 Mal", "3 Mal", "5 Mal"}));
            EXPECT_EQ(itemTexts(longBreak.intervalCard()->dropdown()).last(), QStringLiteral("Alle 6 Sitzungen"));
            EXPECT_EQ(lengths.title()->text(), QStringLiteral("Timer-Einstellungen"));
        }
    }
    // Filling a control with its default must not count as a choice. A page that wrote its
    // defaults back while being built would leave entries here.
    EXPECT_TRUE(prefs->values.isEmpty()) << "showing the pages writes nothing";
}

TEST_F(Onboarding, each_control_stores_its_choice_at_once)
{
    // The pages exist from the start, so they can be operated without turning the pager to them.
    auto &lengths = page<TimerLengthsPage>(1);
    auto &longBreak = page<LongBreakPage>(2);
    auto &behavior = page<BreakBehaviorPage>(3);
    auto &app = page<AppBehaviorPage>(5);

    struct Case
    {
        const char *key;
        std::function<void()> act;
        QVariant stored;
    };
    // Sliders are given a step and dropdowns a row, so the stored value differs from the number
    // passed: focus step 4 stores 5 + 4 × 5 = 25, break step 4 stores 1 + 4 = 5 and snooze row 4
    // stores 5. Emitting activated() stands in for a user picking that row. Each switch is clicked
    // once, so it stores the opposite of its default; skipping starts out allowed and ends as
    // false.
    const Case cases[] = {
        {"focus_duration_minutes", [&] { lengths.focusCard()->slider()->setValue(4); }, 25},
        {"break_duration_minutes", [&] { lengths.breakCard()->slider()->setValue(4); }, 5},
        {"long_break_enabled", [&] { longBreak.enableCard()->toggle()->click(); }, true},
        {"long_break_duration_minutes", [&] { longBreak.durationCard()->slider()->setValue(8); }, 45},
        {"long_break_interval_sessions", [&] { longBreak.intervalCard()->dropdown()->activated(4); }, 6},
        {"allow_skip_breaks", [&] { behavior.skipCard()->toggle()->click(); }, false},
        {"snooze_break_limit", [&] { behavior.snoozeLimitCard()->dropdown()->activated(4); }, 5},
        {"autostart_enabled", [&] { app.autostartCard()->toggle()->click(); }, true},
        {"autostartup_enabled", [&] { app.launchAtLoginCard()->toggle()->click(); }, true},
        {"show_break_reminders_on_all_displays", [&] { app.allDisplaysCard()->toggle()->click(); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        c.act();
        // Written before anything is awaited: a kill right after keeps it.
        EXPECT_EQ(pref(c.key), c.stored);
    }
    // The pages read the values back.
    EXPECT_EQ(lengths.focusCard()->badge()->text(), QStringLiteral("25 min"));
    // isHidden() asks for the card's own state. isVisible() would be false in any case, as the
    // page holding the card is not the one in view.
    EXPECT_FALSE(longBreak.durationCard()->isHidden());
    EXPECT_EQ(longBreak.durationCard()->badge()->text(), QStringLiteral("45 min"));
    EXPECT_TRUE(behavior.skipLimitCard()->isHidden());
    EXPECT_TRUE(app.allDisplaysCard()->toggle()->isChecked());
    // The flag is stored at once, while the login item follows later, so it has to settle before
    // it is read.
    settleLoginItem(true);
    EXPECT_TRUE(loginItem->enabled) << "the login item follows its switch";

    // A dismissed menu writes nothing; switching long breaks off keeps their values.
    longBreak.enableCard()->toggle()->click();
    EXPECT_TRUE(longBreak.intervalCard()->isHidden());
    EXPECT_EQ(pref("long_break_interval_sessions").toInt(), 6);
}

TEST_F(Onboarding, a_stored_value_outside_a_range_is_shown_as_it_is_and_not_written_back)
{
    // Stored before page() is first called, since that call builds the screen and the controls
    // read their values then.
    setPref("focus_duration_minutes", 75);
    setPref("break_duration_minutes", 22);
    auto &lengths = page<TimerLengthsPage>(1);
    EXPECT_EQ(lengths.focusCard()->badge()->text(), QStringLiteral("75 min"));
    // 75 lies above the slider's 60, so the handle rests on the last step while the badge keeps
    // the true number.
    EXPECT_EQ(lengths.focusCard()->slider()->value(), 11);
    EXPECT_EQ(lengths.breakCard()->badge()->text(), QStringLiteral("22 min"));
    // Placing the handle on step 11 must not be taken for a choice, or the stored 75 would turn
    // into 60.
    EXPECT_EQ(pref("focus_duration_minutes").toInt(), 75);
    EXPECT_EQ(pref("break_duration_minutes").toInt(), 22);
}

TEST_F(Onboarding, the_bar_moves_the_pager_and_names_its_buttons)
{
    EXPECT_EQ(screen().currentPage(), 0);
    EXPECT_TRUE(backButton()->isHidden()) << "no Back on the first page";
    EXPECT_EQ(nextButton()->text(), QStringLiteral("Next"));
    // Measured while Back is hidden and compared again once it is shown, so a button appearing on
    // the left must not push the dots aside.
    const int dotsCentre = screen().bottomBar()->dots()->geometry().center().x();

    // On the first page there is nothing to go back to, so the pager must not even start moving.
    screen()._previousPage();
    EXPECT_FALSE(screen().pager()->isMoving());

    screen()._nextPage();
    EXPECT_TRUE(screen().pager()->isMoving());
    // The row slides: between the two pages for a while.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().pager()->position() > 0.0; }, 1000));
    // The position counts in pages: 0.0 is the first page, 1.0 the second, and a value between
    // them means the row is still sliding.
    EXPECT_LT(screen().pager()->position(), 1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen().pager()->isMoving(); }, 2000));
    EXPECT_EQ(screen().currentPage(), 1);
    EXPECT_EQ(screen().pager()->position(), 1.0);
    EXPECT_TRUE(screen().page(0)->isHidden()) << "pages out of view are hidden";
    EXPECT_FALSE(backButton()->isHidden());
    EXPECT_EQ(screen().bottomBar()->dots()->geometry().center().x(), dotsCentre) << "the dots stay centred";
    // The dots change width in an animation of their own, which may outlast the pager's move, so
    // the final width is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().bottomBar()->dots()->dotWidth(1) == PageDots::currentWidth; }, 2000));
    EXPECT_EQ(screen().bottomBar()->dots()->dotWidth(0), PageDots::dotSize);

    // Four more moves lead from page 1 to page 5, the last one.
    for (int i = 0; i < 4; ++i)
        next();
    EXPECT_EQ(screen().currentPage(), 5);
    EXPECT_EQ(nextButton()->text(), QStringLiteral("Get Started"));
    screen()._previousPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen().pager()->isMoving(); }, 2000));
    EXPECT_EQ(screen().currentPage(), 4);
    EXPECT_EQ(nextButton()->text(), QStringLiteral("Next"));
    // Reaching the last page and leaving it again completes nothing; that takes another press
    // while the last page is in view.
    EXPECT_EQ(completed, 0);
}

TEST_F(Onboarding, choosing_deutsch_relabels_every_page_and_the_bar_at_once)
{
    auto &welcome = page<WelcomePage>(0);
    EXPECT_EQ(itemTexts(welcome.languagePicker()), (QStringList{"English", "Deutsch"}));
    // Row 1 is Deutsch. The choice goes to the settings, from there through followLanguage to the
    // frame, and the labels follow, which is why the test settles before reading them.
    welcome.languagePicker()->activated(1);
    settle();
    EXPECT_EQ(pref("app_locale").toString(), QStringLiteral("de"));
    EXPECT_EQ(itemTexts(welcome.languagePicker()), (QStringList{"Englisch", "Deutsch"}));
    // The picker's own entries are translated too, English becoming Englisch. Relabelling them
    // must not lose the selected row.
    EXPECT_EQ(welcome.languagePicker()->currentText(), QStringLiteral("Deutsch"));
    EXPECT_EQ(nextButton()->text(), QStringLiteral("Weiter"));
    EXPECT_EQ(welcome.heading()->text(), QStringLiteral("Willkommen bei Lumivanta"));
    EXPECT_EQ(page<AppBehaviorPage>(5).title()->text(), QStringLiteral("App-Verhalten"));
    // Back is still hidden on the first page, yet its label has to change with the rest, since the
    // next move shows it.
    EXPECT_EQ(backButton()->text(), QStringLiteral("Zurück"));
}

TEST_F(Onboarding, the_reminder_page_fills_in_when_the_list_arrives_and_its_switches_store_the_flag)
{
    {
        OnboardingScreen unshown({settings.get(), &reminders}, [] {});
        auto &empty = *static_cast<ReminderSettingsPage *>(unshown.page(4));
        EXPECT_TRUE(empty.cards().empty()) << "before the list has loaded";
        EXPECT_EQ(empty.title()->text(), QStringLiteral("Screen Time reminders"));
        EXPECT_EQ(empty.footnote()->text(), QStringLiteral("You can change these anytime in Settings."));
        EXPECT_FALSE(reminders.initialized()) << "the first load starts when the screen is shown";
    }
    // Showing the screen starts the service's first load, which seeds the built-in reminders.
    auto &page5 = page<ReminderSettingsPage>(4);
    // The cards arrive only after the load from the database has finished, so their number is
    // polled rather than read once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page5.cards().size() == 4; }, 3000));
    QStringList titles;
    for (SwitchCard *card : page5.cards())
        titles << card->title()->text() + QStringLiteral(" · ") + card->description()->text();
    EXPECT_EQ(titles, (QStringList{"Check Your Posture · Every 12 minutes", "Blink Your Eyes · Every 8 minutes",
                                   "Stay Hydrated · Every 20 minutes", "Stand Up & Stretch · Every 30 minutes"}));

    page5.cards()[1]->toggle()->click();
    // The card is looked up afresh on each turn, so no pointer is held across a change of the
    // list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page5.cards()[1]->toggle()->isChecked(); }, 3000));
    // Reads the database file with a query of its own, so the stored row is checked and not the
    // service's copy in memory.
    EXPECT_EQ(queryInt(AppDatabase::path(), QStringLiteral("SELECT enabled FROM reminders WHERE id = 'blinking'")), 1);

    // A reminder of the user's own: the bell and the generic title, whatever its own.
    Reminder own;
    own.id = QStringLiteral("custom_1");
    own.iconName = QStringLiteral("leaf");
    own.title = QStringLiteral("Water the plants");
    // The icon name leaf gets the bell. Further down only the name changes, to glassWater, and
    // that one is kept, so the name decides the icon.
    EXPECT_EQ(ReminderSettingsPage::iconFor(own), QStringLiteral("bell"));
    EXPECT_EQ(ReminderSettingsPage::titleFor(own, frame.texts()), QStringLiteral("Reminder"));
    own.iconName = QStringLiteral("glassWater");
    EXPECT_EQ(ReminderSettingsPage::iconFor(own), QStringLiteral("glassWater"));
}

TEST_F(Onboarding, get_started_stores_the_end_of_the_first_run_before_completing_and_can_be_retried)
{
    for (int i = 0; i < 5; ++i)
        next();
    // From here on a write fails, so the press on the last page can't store the end of the first
    // run.
    prefs->writeFailure = QStringLiteral("disk full");
    screen()._nextPage();
    settle();
    EXPECT_EQ(completed, 0);
    // The failure must surface rather than be swallowed. It is cleared afterwards, so that a
    // second one would stand out.
    EXPECT_EQ(uncaught.size(), 1);
    uncaught.clear();
    EXPECT_EQ(screen().currentPage(), 5) << "stays on its last page";
    EXPECT_FALSE(hasPref("is_first_run"));

    prefs->writeFailure.reset();
    // The same press works once writing does. A count of exactly 1 shows that the failed attempt
    // did not complete late.
    screen()._nextPage();
    settle();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pref("is_first_run"), QVariant(false));
}

// Pictures of the six pages, light and dark, English and German; saved with LUMIVANTA_SCREENSHOT_DIR
// set. Each also checks that the page in view is the one drawn and the bar's accent colour.
TEST_F(Onboarding, screenshots_of_every_page_in_both_themes_and_languages)
{
    // The call to page() also builds and shows the screen, which starts the load. Without this
    // wait the reminder page could be drawn with no cards.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<ReminderSettingsPage>(4).cards().size() == 4; }, 3000));
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        // Sets the frame directly, so the pictures change language without a stored choice.
        frame.setLanguage(language);
        for (const bool dark : {false, true}) {
            applyTheme(*qApp, dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
            const QString name = QStringLiteral("%1-%2").arg(dark ? QStringLiteral("dark") : QStringLiteral("light"), language);
            for (int index = 0; index < OnboardingScreen::pageCount; ++index) {
                SCOPED_TRACE((name + QString::number(index + 1)).toStdString());
                screen().pager()->moveTo(index);
                ASSERT_TRUE(QTest::qWaitFor([&] { return !screen().pager()->isMoving(); }, 2000));
                QTest::qWait(OnboardingPager::moveMs + 80); // the dots and the washes settle
                EXPECT_FALSE(screen().page(index)->isHidden());
                EXPECT_EQ(screen().bottomBar()->nextButton()->colour(), AppColor::tideOn(currentTheme().brightness));
                const QImage picture = test::screenshot(screen(), QStringLiteral("onboarding-%1-%2").arg(index + 1).arg(name));
                EXPECT_EQ(picture.size(), screen().size());
            }
        }
    }
    // The theme belongs to the whole application and outlives this test, so the light one is put
    // back for whatever runs next.
    applyTheme(*qApp, AppTheme::lightTheme());
}
