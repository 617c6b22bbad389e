// The debug page over a recording host window, displays a test sets up and a real reminder service
// on a database file: every button, the positioning report and what a failing step leaves.
#include "app/screens/debug/debug_screen.h"
#include "app/services/database_service.h"
#include "app/services/reminder_service.h"
#include "core/errors.h"
#include "tests/support/database_fixtures.h"
#include "tests/support/fake_displays.h"
#include "tests/support/fake_host_window.h"
#include "tests/support/wait.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

// Each test gets its own page, reminder service and fakes. Popups, window calls and errors
// reported as uncaught end up in plain members, which a test reads after pressing a button.
class Debug : public DatabaseTest
{
protected:
    Debug() : database(std::make_unique<FakeLastActiveStore>())
    {
        // The handler captures this fixture, so the destructor has to put the earlier one back;
        // otherwise a later error would be appended to a list that no longer exists.
        _previousHandler = setUncaughtErrorHandler([this](std::exception_ptr error, const QString &) {
            uncaught << errorText(error);
            return true;
        });
        // Loads the list before the page exists: a reminder button opens nothing for an id that is
        // not in it.
        wait(reminders.initialize());
        DebugScreen::Deps deps;
        deps.reminders = &reminders;
        deps.hostWindow = &window;
        deps.displays = &displays;
        deps.showReminder = [this](Reminder r) -> QCoro::Task<> {
            opened << r.id;
            co_return;
        };
        // Leaves minimumSize alone, so the 400x300 expected after "Initial" cannot come from this
        // callback.
        deps.showWindow = [this]() -> QCoro::Task<> {
            ++normalShows;
            window.alwaysOnTop = false;
            window.size = QSizeF(1200, 800);
            co_return;
        };
        page = std::make_unique<DebugScreen>(std::move(deps));
        page->resize(1000, 700);
        page->show();
    }
    ~Debug() override { setUncaughtErrorHandler(_previousHandler); }

    // "Fullscreen" exists twice, and `positioning` picks the button that also writes a report. A
    // missing button ends only this function, not the test that called it. The 20 ms run the event
    // loop, so that work started by the click can finish before the caller checks.
    void press(const QString &label, bool positioning = false)
    {
        QPushButton *button = page->button(label, positioning);
        ASSERT_NE(button, nullptr) << label.toStdString();
        button->click();
        QTest::qWait(20);
    }

    // The order matters: the service refers to the database and the window to the timeline, so
    // those are built first. The page holds pointers to the service, the window and the displays,
    // so it is declared after them and destroyed before them.
    DatabaseService database;
    ReminderService reminders{database, [](Reminder, bool) -> QCoro::Task<> { co_return; }};
    Timeline timeline;
    FakeHostWindow window{timeline};
    FakeDisplays displays;
    QStringList opened;
    int normalShows = 0;
    QStringList uncaught;
    std::unique_ptr<DebugScreen> page;

private:
    UncaughtErrorHandler _previousHandler;
};

} // namespace

TEST_F(Debug, the_reminder_buttons_open_the_popup_of_any_built_in_reminder)
{
    // Hidden and disabled: opened all the same.
    wait(reminders.removeReminder(QStringLiteral("drinking")));
    for (const char *id : {"posture", "blinking", "drinking", "standing"})
        press(QLatin1String(id) + QStringLiteral(" Reminder testen"));
    EXPECT_EQ(opened, (QStringList{"posture", "blinking", "drinking", "standing"}));

    // Without the reminder in the list nothing happens.
    execSql(dbPath(), QStringLiteral("DELETE FROM reminders WHERE id = 'standing'"));
    // The row was deleted behind the service's back, so its list in memory still has "standing"
    // until this call.
    wait(reminders.restoreHiddenReminders()); // reloads the list
    opened.clear();
    page->_showReminderTest(QStringLiteral("standing"));
    EXPECT_TRUE(opened.isEmpty());
}

// The same window call sits behind two buttons: the plain one leaves the status box hidden, the
// positioning one fills and shows it.
TEST_F(Debug, full_screen_on_and_off_go_straight_to_the_window)
{
    press(QStringLiteral("Fullscreen"));
    EXPECT_TRUE(window.fullScreen);
    press(QStringLiteral("UNFullscreen"));
    EXPECT_FALSE(window.fullScreen);
    EXPECT_TRUE(page->positionStatus().isEmpty());
    EXPECT_TRUE(page->statusBox()->isHidden());

    press(QStringLiteral("Fullscreen"), true);
    EXPECT_TRUE(window.fullScreen);
    EXPECT_EQ(page->positionStatus(), QStringLiteral("Fullscreen"));
    EXPECT_FALSE(page->statusBox()->isHidden());
}

TEST_F(Debug, a_corner_test_moves_the_window_and_reports_where_it_ended_up)
{
    // The visible area starts at y = 25 and ends at 25 + 875 = 900. With a 460x140 window and a
    // margin of 20, bottom right is x = 1440 - 460 - 20 = 960 and y = 900 - 140 - 20 = 740.
    displays.displays = {FakeDisplays::display(QStringLiteral("0"), {1440, 900}, QPointF(0, 25), QSizeF(1440, 875))};
    // Starts in full screen, so the check below proves that the corner test leaves it.
    window.fullScreen = true;
    ConsoleCapture console;
    press(QStringLiteral("Bottom Right"), true);
    const QString report = QStringLiteral("bottom_right\n"
                                          "  target:  pos=(960.0, 740.0)  size=460.0x140.0\n"
                                          "  actual:  pos=(960.0, 740.0)  size=(460.0x140.0)\n"
                                          "  display: visiblePos=(0.0, 25.0)  visibleSize=(1440.0x875.0)\n"
                                          "  display: fullSize=(1440.0x900.0)  scale=1.0\n"
                                          "  taskbar height (fullSize-visibleSize): 25.0");
    EXPECT_EQ(page->positionStatus(), report);
    EXPECT_EQ(page->statusBox()->text(), report);
    EXPECT_TRUE(console.text().contains(QStringLiteral("🪟 WindowPos: ") + report));
    EXPECT_EQ(window.position, QPointF(960, 740));
    EXPECT_EQ(window.size, QSizeF(460, 140));
    EXPECT_EQ(window.minimumSize, QSizeF(460, 140));
    EXPECT_TRUE(window.alwaysOnTop);
    EXPECT_FALSE(window.fullScreen);
    EXPECT_EQ(window.opacity, 1.0);

    // The other corners; a display without a visible area counts from its full size.
    struct Case
    {
        const char *label;
        QPointF target;
    };
    // Here the bottom edge is 800, so y = 800 - 140 - 20 = 640, and on the right x = 1280 - 460 -
    // 20 = 800.
    displays.displays = {FakeDisplays::display(QStringLiteral("0"), {1280, 800}, std::nullopt, std::nullopt)};
    for (const Case &c : {Case{"Bottom Left", {20, 640}}, Case{"Top Right", {800, 20}}, Case{"Top Left", {20, 20}}}) {
        SCOPED_TRACE(c.label);
        press(QLatin1String(c.label), true);
        EXPECT_EQ(window.position, c.target);
    }
    EXPECT_TRUE(page->positionStatus().endsWith(QStringLiteral("taskbar height (fullSize-visibleSize): 0.0")));

    // Only the normal show undoes the prompt shape.
    press(QStringLiteral("Initial"), true);
    EXPECT_EQ(normalShows, 1);
    EXPECT_EQ(window.minimumSize, QSizeF(400, 300));
    EXPECT_FALSE(window.alwaysOnTop);
    EXPECT_EQ(page->positionStatus(), QStringLiteral("Initial: showWindow() called"));
}

TEST_F(Debug, a_failing_step_ends_the_test_there_and_keeps_the_previous_report)
{
    // Puts a known report in place, which the failing runs below must not replace.
    press(QStringLiteral("Fullscreen"), true);
    displays.failing = true;
    press(QStringLiteral("Top Left"), true);
    EXPECT_EQ(uncaught, QStringList{QStringLiteral("no display")});
    EXPECT_EQ(page->positionStatus(), QStringLiteral("Fullscreen"));

    displays.failing = false;
    // Fails halfway: the size is set before the position, and the window stays transparent because
    // its opacity returns to 1.0 only after the move.
    window.failing = QStringLiteral("setPosition");
    uncaught.clear();
    press(QStringLiteral("Top Left"), true);
    EXPECT_EQ(uncaught.size(), 1);
    EXPECT_EQ(window.size, QSizeF(460, 140)) << "the steps before the failing one ran";
    EXPECT_EQ(window.opacity, 0.0) << "the steps after it did not";
    EXPECT_EQ(page->positionStatus(), QStringLiteral("Fullscreen"));

    uncaught.clear();
    // An unknown corner name is neither an error nor a report; the call just ends.
    wait(page->_positionWindow(QStringLiteral("middle")));
    EXPECT_TRUE(uncaught.isEmpty());
    EXPECT_EQ(page->positionStatus(), QStringLiteral("Fullscreen"));
}
