/*
 * Drives the reminder popup through its four callbacks and checks the icon gesture as plain
 * geometry. The fixture builds a real, exposed window from popup data and records the callbacks in
 * counters and lists, which the tests read after mouse clicks or hand-made hover events. The
 * gesture tests need no window: they map one point through the transform for a given time and
 * compare where it lands.
 */
#include "app/l10n/locale_frame.h"
#include "app/screens/reminders/reminder_card_parts.h"
#include "app/screens/reminders/wellness_reminder_screen.h"
#include "app/widgets/glass_panel.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glyph_button.h"

#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {

class WellnessScreenTest : public ::testing::Test
{
protected:
    // The callbacks write into this fixture, so the returned screen must not outlive it. The short
    // wait after exposure lets the card height be reported before the caller looks at it.
    std::unique_ptr<WellnessReminderScreen> show(QString message)
    {
        ReminderPopupData data{"blinking", "Blink Your Eyes", std::move(message), "eye", ReminderTone::balm, false};
        WellnessReminderScreen::Callbacks callbacks{[this] { ++dones; }, [this] { ++dismissals; },
                                                    [this](double h) { heights << h; }, [this](bool on) { hovers << on; }};
        auto screen = std::make_unique<WellnessReminderScreen>(data, callbacks);
        screen->resize(480, 97);
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        QTest::qWait(20);
        return screen;
    }

    LocaleFrame frame{LocaleFrame::secondaryLanguages};
    int dones = 0, dismissals = 0;
    QList<double> heights;
    QList<bool> hovers;
};

} // namespace

TEST_F(WellnessScreenTest, reports_its_card_height_once_and_an_empty_message_makes_it_lower)
{
    frame.setLanguage(QStringLiteral("en"));
    auto withMessage = show(QStringLiteral("Take a moment to blink and rest your eyes"));
    ASSERT_EQ(heights.size(), 1);
    const double full = heights[0];
    withMessage->resize(480, 200); // a new frame that keeps the card's height
    QTest::qWait(20);
    EXPECT_EQ(heights.size(), 1);

    // Both screens report into the same list, so it is emptied before the second one is built.
    heights.clear();
    auto titleOnly = show(QString());
    ASSERT_EQ(heights.size(), 1);
    EXPECT_LT(heights[0], full);
}

TEST_F(WellnessScreenTest, done_counts_once_hover_reports_edges_and_close_dismisses)
{
    frame.setLanguage(QStringLiteral("de"));
    auto screen = show(QStringLiteral("Nachricht"));
    EXPECT_EQ(screen->closeButton()->toolTip(), QStringLiteral("Schließen"));

    QTest::mouseClick(screen->doneButton(), Qt::LeftButton);
    // The second click must have no effect: one popup stands for at most one completion.
    QTest::mouseClick(screen->doneButton(), Qt::LeftButton);
    EXPECT_EQ(dones, 1);
    EXPECT_TRUE(screen->doneButton()->isDone());
    EXPECT_FALSE(screen->doneButton()->isTappable());
    // Gives the fill time to reach the tone's final colour before the exact comparison.
    QTest::qWait(400);
    EXPECT_EQ(screen->doneButton()->fill(), ReminderTone(ReminderTone::balm).on(currentTheme().brightness).toRgb());

    // Four events give two reports: the move and the second enter arrive while the pointer is
    // already inside and must not be passed on.
    QEvent enter(QEvent::Enter), move(QEvent::HoverMove), leave(QEvent::Leave);
    QCoreApplication::sendEvent(screen->card(), &enter);
    QCoreApplication::sendEvent(screen->card(), &move);
    QCoreApplication::sendEvent(screen->card(), &enter);
    QCoreApplication::sendEvent(screen->card(), &leave);
    EXPECT_EQ(hovers, QList<bool>({true, false}));

    QTest::mouseClick(screen->closeButton(), Qt::LeftButton);
    EXPECT_EQ(dismissals, 1);
}

TEST(ReminderIconGesture, blinks_sips_or_hops_by_icon_name)
{
    const QPointF centre(20, 20);
    // A point 10 above the centre, with y growing downwards. At the peak the eye squeezes that
    // distance from 10 to 2, which puts the point at y = 18, while the bell is lifted by 5, which
    // puts it at y = 5.
    const QPointF top(20, 10);
    // At t = 1/8 the gesture is at its peak (s = 1); at t = 0 and t = 1 it rests.
    EXPECT_EQ(ReminderIconBox::gestureTransform("eye", 0.125, centre).map(top), QPointF(20, 18));
    EXPECT_EQ(ReminderIconBox::gestureTransform("bell", 0.125, centre).map(top), QPointF(20, 5));
    const QPointF tilted = ReminderIconBox::gestureTransform("glassWater", 0.125, centre).map(top);
    EXPECT_LT(tilted.x(), 20) << "counter-clockwise in a y-down system";
    for (const char *name : {"eye", "coffee", "arrowBigUpDash"}) {
        EXPECT_TRUE(ReminderIconBox::gestureTransform(name, 0, centre).isIdentity()) << name;
        // At t = 0 the transform is exactly the identity, but at t = 1 the result may carry
        // rounding errors, so the mapped point is compared with a tolerance.
        const QPointF end = ReminderIconBox::gestureTransform(name, 1, centre).map(top);
        EXPECT_NEAR(end.x(), 20, 1e-9);
        EXPECT_NEAR(end.y(), 10, 1e-9);
    }
}
