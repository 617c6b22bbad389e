// Pictures of the snooze prompt at 460 x 140 and of the full-screen break at 1280 x 800, light and
// dark, English and German; saved with LUMIVANTA_SCREENSHOT_DIR set. Each case also checks where
// the parts lie and what colours they show.
#include "tests/screens/break_screen_fixture.h"

#include "app/screens/break_widget.h"
#include "app/screens/countdown_ring.h"
#include "app/screens/paragraph_text.h"
#include "app/screens/rolling_text.h"
#include "app/widgets/ambient_background.h"
#include "tests/support/eventually.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_isolation.h"

#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace lumivanta::test;

namespace {

// Channels within a tolerance: glass, antialiasing and the washes move colours a little.
bool near(QRgb a, QColor b, int tolerance)
{
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

} // namespace

TEST_F(BreakScreenTest, screenshots_of_the_prompt_and_the_break_in_both_themes_and_languages)
{
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        frame.setLanguage(language);
        for (const bool dark : {false, true}) {
            SCOPED_TRACE((language + (dark ? QStringLiteral(" dark") : QStringLiteral(" light"))).toStdString());
            useTheme(dark);
            const Brightness b = dark ? Brightness::dark : Brightness::light;
            const QString name = QStringLiteral("%1-%2").arg(dark ? QStringLiteral("dark") : QStringLiteral("light"), language);
            timer().reset();
            focusToPrompt();
            open(SnoozeWidget::panelSize);
            ASSERT_EQ(screen->faceKey(), QStringLiteral("snooze"));
            EXPECT_EQ(screen->snoozeWidget()->geometry(), QRect(QPoint(0, 0), SnoozeWidget::panelSize));
            const QImage prompt = screenshot(*screen, QStringLiteral("break-prompt-") + name);
            ASSERT_EQ(prompt.size(), SnoozeWidget::panelSize);
            // The surface, and the badge's gradient at its top left.
            EXPECT_TRUE(near(prompt.pixel(450, 4), currentTheme().colors.surface, 1));
            EXPECT_TRUE(near(prompt.pixel(16 + 11, 14 + 11), hexColor(0x17A184), 24));

            if (!dark) {
                // With neither a snooze nor a skip left, the note whole: two lines, three in German.
                setPref("allow_snooze_breaks", false);
                setPref("allow_skip_breaks", false);
                BreakScreen noted(BreakScreen::Deps{&timer(), settings.get(), &navigation, &windows});
                noted.resize(SnoozeWidget::panelSize);
                noted.show();
                settle();
                ASSERT_NE(noted.snoozeWidget()->note(), nullptr);
                EXPECT_EQ(noted.snoozeWidget()->geometry(), QRect(QPoint(0, 0), SnoozeWidget::panelSize));
                EXPECT_EQ(noted.snoozeWidget()->note()->lines(noted.snoozeWidget()->note()->width()).size(),
                          language == QLatin1String("de") ? 3 : 2);
                EXPECT_FALSE(noted.snoozeWidget()->note()->isElided());
                screenshot(noted, QStringLiteral("break-prompt-note-") + name);
                setPref("allow_snooze_breaks", true);
                setPref("allow_skip_breaks", true);
            }
            wait(timer().takeBreak());
            run(13.2);
            screen->resize(1280, 800);
            settle();
            ASSERT_TRUE(eventually([&] { return !screen->background()->isAnimating(); }, 2000));
            BreakWidget *panel = screen->breakWidget();
            ASSERT_NE(panel, nullptr);
            // Centred once the resize has been laid out (a posted event, late on a loaded machine).
            EXPECT_TRUE(eventually([&] { return panel->geometry() == QRect(140, 50, 1000, 700); })) << "centred";
            ASSERT_TRUE(eventually([&] { return !panel->ring()->time()->isRolling(); }, 3000)); // the digits finish rolling
            const QImage shot = screenshot(*screen, QStringLiteral("break-full-") + name);
            ASSERT_EQ(shot.size(), QSize(1280, 800));
            // The ring's arc at twelve o'clock is the break green.
            const QPoint ringCentre = panel->ring()->mapTo(screen.get(), panel->ring()->rect().center());
            const QPoint top = ringCentre - QPoint(0, int(CountdownRing::ringDiameter / 2 - CountdownRing::strokeWidth / 2));
            EXPECT_TRUE(near(shot.pixel(top), AppColor::balmOn(b), 40)) << QColor(shot.pixel(top)).name().toStdString();
            // 47 s of 60 remain: the arc ends at 282 degrees, so at 315 only the track shows.
            const qreal r = CountdownRing::ringDiameter / 2 - CountdownRing::strokeWidth / 2;
            const QPoint past = ringCentre + QPoint(qRound(-r * M_SQRT1_2), qRound(-r * M_SQRT1_2));
            EXPECT_FALSE(near(shot.pixel(past), AppColor::balmOn(b), 40)) << QColor(shot.pixel(past)).name().toStdString();
            EXPECT_EQ(panel->remainingText(), QStringLiteral("00:47"));
            screen.reset();
        }
    }
    EXPECT_TRUE(qtWarningsSoFar().isEmpty()) << qtWarningsSoFar().join(QLatin1Char('\n')).toStdString();
}
