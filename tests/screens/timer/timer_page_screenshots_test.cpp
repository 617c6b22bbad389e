// Pictures of the timer page in each of its states, of the status banner and of the two stop
// dialogs, light and dark, English and German. They are saved with LUMIVANTA_SCREENSHOT_DIR set;
// each case also checks what it shows.
#include "app/screens/home_screen.h"
#include "app/screens/timer/tick_dial.h"
#include "app/screens/timer/timer_control.h"
#include "app/screens/timer/timer_display.h"
#include "app/screens/timer/control_button.h"
#include "app/screens/timer/timer_screen.h"
#include "app/screens/timer/stop_session_dialog.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glyph_button.h"
#include "app/screens/timer/timer_status_banner.h"
#include "tests/support/screenshot.h"
#include "tests/support/timer_page_harness.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

// Draws the main window in a given timer state and checks the pictures, four to a state: light and
// dark, in English and German. A case first brings the timer service into its state and then calls
// shoot, which builds a new HomeScreen for each picture around that same service. The state
// therefore carries over from one picture to the next, and what a case does to the window must not
// change it. All windows share one navigation service, which keeps the page of the last picture
// until shoot sets the next.
NavigationService &shellNavigation()
{
    // Held by a pointer that is not deleted, so the service is still there while other static
    // objects are destroyed at exit.
    static NavigationService *const service = new NavigationService;
    return *service;
}

class TimerPageScreenshots : public TimerPageTest
{
protected:
    // The main window's content on `page`, drawn in every theme and language; `check` looks at
    // each picture.
    void shoot(const QString &name, NavigationItem page, const std::function<void(HomeScreen &)> &before,
               const std::function<void(HomeScreen &, const QImage &, bool dark)> &check)
    {
        for (const bool dark : {false, true}) {
            for (const char *lang : {"en", "de"}) {
                // Theme and language are set before HomeScreen is built, so its widgets start out
                // in them.
                theme(dark);
                language(lang);
                shellNavigation().navigateTo(page);
                HomeScreen home(shellNavigation(), [] {}, dark);
                home.setTimerState(timer()._state.makeBinding());
                const TimerPageServices s = services();
                // The factories hold copies of `s`: it is declared after `home` and so destroyed
                // first, and a reference would dangle while `home` is torn down.
                home.setPageFactory([s](NavigationItem p) -> QWidget * {
                    return p == NavigationItem::timer ? new TimerScreen(s) : HomeScreen::placeholderPage(p);
                });
                home.setStatusBannerFactory([s] { return new TimerStatusBanner(s); });
                home.resize(1200, 800);
                showSettled(home);
                // Runs on the window already shown, so what it opens, such as a dialog, is in the
                // picture.
                if (before)
                    before(home);
                const QString file = QStringLiteral("timer-%1-%2-%3").arg(name, dark ? "dark" : "light", lang);
                SCOPED_TRACE(file.toStdString());
                const QImage shot = screenshot(home, file);
                // The picture is measured in device pixels: at a ratio of 2 it must be 2400 by
                // 1600. A failed ASSERT leaves shoot but not the test that called it.
                ASSERT_EQ(shot.size(), QSize(1200, 800) * shot.devicePixelRatio());
                // Comes after the picture is taken, so a tap in `check` does not show in it.
                check(home, shot, dark);
                home.hide();
                settle();
            }
        }
    }

    // Gives null for a page of another type, so it is for cases that shoot NavigationItem::timer.
    static TimerScreen *page(HomeScreen &home) { return qobject_cast<TimerScreen *>(home.currentPage()); }

    // The dial's face between the readout and the ticks, above the centre.
    static QColor facePixel(HomeScreen &home, const QImage &shot)
    {
        TickDial *dial = page(home)->display()->dial();
        const QRectF square = dial->dialRect();
        // Three tenths of the square's height above its centre: 120 for a square of 400.
        const QPointF at(square.center().x(), square.center().y() - square.height() * 0.3);
        // The point is mapped from the dial to the window and then scaled, as pixelColor counts
        // device pixels while widgets count logical ones.
        return shot.pixelColor(dial->mapTo(&home, at.toPoint()) * shot.devicePixelRatio());
    }

    static void expectFace(HomeScreen &home, const QImage &shot, bool dark)
    {
        // name() gives the colour as lower-case #rrggbb without alpha, so the expected text has to
        // be in lower case too.
        EXPECT_EQ(facePixel(home, shot).name(), dark ? QStringLiteral("#171b23") : QStringLiteral("#ffffff"));
    }
};

} // namespace

TEST_F(TimerPageScreenshots, ready_after_two_sessions)
{
    start();
    seedFocusRows(2);
    shoot(QStringLiteral("ready"), NavigationItem::timer, nullptr, [](HomeScreen &home, const QImage &shot, bool dark) {
        expectFace(home, shot, dark);
        EXPECT_EQ(page(home)->display()->sessionsToday(), 2);
        // No preference sets a focus length here, so the ready timer shows the full default of 20
        // minutes.
        EXPECT_EQ(page(home)->display()->content().readout.main, QStringLiteral("20:00"));
    });
}

TEST_F(TimerPageScreenshots, focusing)
{
    start();
    wait(timer().startFocus());
    // 600 whole seconds of the 20 minutes pass, which leaves 10:00; the extra half second does not
    // reach the next tick.
    run(10 * 60 + 0.5);
    shoot(QStringLiteral("focusing"), NavigationItem::timer, nullptr, [](HomeScreen &home, const QImage &shot, bool dark) {
        expectFace(home, shot, dark);
        EXPECT_EQ(page(home)->display()->content().readout.main, QStringLiteral("10:00"));
        EXPECT_TRUE(page(home)->controls()->stopButton()->isVisible());
    });
}

TEST_F(TimerPageScreenshots, on_a_break)
{
    start();
    seedFocusRows(1);
    wait(timer().startFocus());
    wait(timer().takeBreak());
    run(100.5);
    shoot(QStringLiteral("break"), NavigationItem::timer, nullptr, [](HomeScreen &home, const QImage &shot, bool dark) {
        expectFace(home, shot, dark);
        // No break row was seeded, so the one counted is the break that is running.
        EXPECT_EQ(page(home)->display()->breaksToday(), 1);
        EXPECT_TRUE(page(home)->showsBreakActivities());
    });
}

TEST_F(TimerPageScreenshots, on_hold)
{
    start();
    seedFocusRows(3);
    wait(timer().putOnHold(at(2, 11, 30)));
    shoot(QStringLiteral("hold"), NavigationItem::timer, nullptr, [](HomeScreen &home, const QImage &shot, bool dark) {
        expectFace(home, shot, dark);
        // On hold the readout is the time of day at which the hold ends, not a countdown.
        EXPECT_EQ(page(home)->display()->content().readout.main, QStringLiteral("11:30"));
    });
}

TEST_F(TimerPageScreenshots, outside_working_hours)
{
    setPref("working_hours_enabled", true);
    setPref("working_hours_days", QStringLiteral("1,2,3,4,5"));
    time.clock.setNow(at(2, 19, 0));
    start();
    wait(timer().applyWorkingHours());
    shoot(QStringLiteral("schedule"), NavigationItem::timer, nullptr,
          [](HomeScreen &home, const QImage &shot, bool dark) {
              expectFace(home, shot, dark);
              // Just the end is compared, so one check serves whatever text stands before the time
              // in either language.
              EXPECT_TRUE(page(home)->display()->content().readout.main.endsWith(QStringLiteral(" 08:00")));
          });
}

TEST_F(TimerPageScreenshots, away)
{
    setPref("idle_detection_enabled", true);
    start();
    goAway();
    shoot(QStringLiteral("away"), NavigationItem::timer, nullptr, [](HomeScreen &home, const QImage &shot, bool dark) {
        expectFace(home, shot, dark);
        // Being away shows the break activities in the right column, as a running break does,
        // though no break was taken here.
        EXPECT_TRUE(page(home)->showsBreakActivities());
    });
}

TEST_F(TimerPageScreenshots, stop_dialog_of_the_controls)
{
    start();
    wait(timer().startFocus());
    shoot(QStringLiteral("stop-dialog"), NavigationItem::timer,
          [](HomeScreen &home) { tap(page(home)->controls()->stopButton()); },
          [](HomeScreen &home, const QImage &, bool) {
              StopSessionDialog *d = openDialog(home);
              ASSERT_TRUE(d);
              EXPECT_EQ(d->kind(), StopSessionDialog::Kind::focusSession);
              // Cancel keeps the timer focusing; the next picture needs that state to find a stop
              // button to tap.
              tap(d->cancelButton());
          });
}

TEST_F(TimerPageScreenshots, banner_on_other_pages)
{
    start();
    wait(timer().startFocus());
    // 65 whole seconds of 20:00 pass, which leaves the 18:55 checked below.
    run(65.5);
    shoot(QStringLiteral("banner-focusing"), NavigationItem::health, nullptr,
          [](HomeScreen &home, const QImage &, bool) {
              auto *banner = qobject_cast<TimerStatusBanner *>(home.statusBanner());
              ASSERT_TRUE(banner);
              EXPECT_TRUE(banner->isVisible());
              EXPECT_EQ(banner->timePill()->text(), QStringLiteral("18:55"));
          });
    wait(timer().takeBreak());
    // The button is checked before the picture is taken, so `check` has nothing left to do.
    shoot(QStringLiteral("banner-break"), NavigationItem::reminder,
          [](HomeScreen &home) {
              auto *banner = qobject_cast<TimerStatusBanner *>(home.statusBanner());
              ASSERT_TRUE(banner);
              EXPECT_TRUE(banner->endBreakButton()->isVisible());
          },
          [](HomeScreen &, const QImage &, bool) {});
    // Ends the break, so that startFocus begins from an idle timer and the banner offers its stop
    // button again.
    timer().reset();
    wait(timer().startFocus());
    shoot(QStringLiteral("banner-dialog"), NavigationItem::settings,
          [](HomeScreen &home) { tap(qobject_cast<TimerStatusBanner *>(home.statusBanner())->stopButton()); },
          [](HomeScreen &home, const QImage &, bool) {
              StopSessionDialog *d = openDialog(home);
              ASSERT_TRUE(d);
              // The banner opens the dialog as kind session, the controls as kind focusSession.
              EXPECT_EQ(d->kind(), StopSessionDialog::Kind::session);
              tap(d->cancelButton());
          });
}
