/*
 * Exercises the small building blocks of the interface: steppers, pill buttons, grouped rows and
 * sections, icon tiles, banners and the content area. The tests click or send keys to real widgets
 * and compare what the callbacks recorded, what the accessors report and, for lines and focus
 * rings, the grabbed pixels. The fixture applies the light theme before each of its tests, because
 * the theme is shared by the whole application and another test may have left the dark one.
 */
#include "app/utils/theme_style.h"
#include "app/widgets/content_area.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glass_banner.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/grouped_row.h"
#include "app/widgets/grouped_section.h"
#include "app/widgets/pill_button.h"
#include "app/widgets/tap_target.h"
#include "app/widgets/tinted_icon_tile.h"
#include "app/widgets/value_stepper.h"
#include "tests/support/eventually.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace lumivanta;

namespace {

QApplication &app()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

// Serves both as the stepper's formatter and as the expected label text: 15 gives "15 min".
QString minutes(const int &m)
{
    return QStringLiteral("%1 min").arg(m);
}

// Builds a row with a 40 px tile and no parent. The caller must hand it to a section or own it
// itself.
GroupedRow *row(const QString &title)
{
    return new GroupedRow(new TintedIconTile(QStringLiteral("bell"), Qt::blue, 40), title, new QLabel(QStringLiteral("x")));
}

// The aliases below reuse this fixture under a separate suite name for each group of widgets.
class Theme : public ::testing::Test
{
protected:
    void SetUp() override { applyTheme(app(), AppTheme::lightTheme()); }
};

} // namespace

using ValueStepperTest = Theme;
using PillButtonTest = Theme;
using GroupedTest = Theme;
using GlassBannerTest = Theme;

TEST_F(ValueStepperTest, buttons_follow_the_position_in_the_list)
{
    struct Case
    {
        QList<int> values;
        int value;
        bool minus, plus;
    };
    const Case cases[] = {
        {{5, 10, 15}, 5, false, true},
        {{5, 10, 15}, 10, true, true},
        {{5, 10, 15}, 15, true, false},
        {{5, 10, 15}, 7, false, false}, // not in the list
        {{5}, 5, false, false},
        {{}, 5, false, false},
    };
    for (const Case &c : cases) {
        ValueStepper<int> stepper(c.values, c.value, minutes, [](int) {});
        EXPECT_EQ(stepper.minusButton()->isTappable(), c.minus) << c.value;
        EXPECT_EQ(stepper.plusButton()->isTappable(), c.plus) << c.value;
        EXPECT_EQ(stepper.label()->text(), minutes(c.value));
    }
}

TEST_F(ValueStepperTest, steps_through_its_list_and_a_disabled_button_does_nothing)
{
    QList<int> reported;
    // Declared before it is filled, so that the callback can capture the pointer and reach the
    // finished stepper when a click arrives.
    std::unique_ptr<ValueStepper<int>> stepper;
    stepper = std::make_unique<ValueStepper<int>>(QList<int>{5, 10, 15, 30}, 5, minutes, [&](int v) {
        reported << v;
        stepper->setValue(v); // the screen takes the new value
    }, 64);
    stepper->show();
    // One click more than there are steps: 5 goes to 10, 15 and 30, and the fourth click meets a
    // disabled button and reports nothing.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(stepper->plusButton(), Qt::LeftButton);
    EXPECT_EQ(reported, (QList<int>{10, 15, 30}));
    EXPECT_EQ(stepper->label()->text(), QStringLiteral("30 min"));
    QTest::mouseClick(stepper->minusButton(), Qt::LeftButton);
    EXPECT_EQ(stepper->value(), 15);

    EXPECT_GE(stepper->label()->width(), 64);
    EXPECT_GE(stepper->plusButton()->width(), ValueStepperBase::buttonEdge);
    EXPECT_GE(stepper->plusButton()->height(), ValueStepperBase::buttonEdge);
}

TEST_F(PillButtonTest, runs_its_action_and_without_one_is_faded_without_shadow)
{
    int pressed = 0;
    PillButton enabled(QStringLiteral("Start"), QStringLiteral("play"), Qt::blue, [&] { ++pressed; });
    PillButton disabled(QStringLiteral("Start"), QStringLiteral("play"), Qt::blue);
    enabled.show();
    disabled.show();
    QTest::mouseClick(&enabled, Qt::LeftButton);
    QTest::mouseClick(&disabled, Qt::LeftButton);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(enabled.castsShadow());
    EXPECT_DOUBLE_EQ(enabled.shownOpacity(), 1.0);
    EXPECT_FALSE(disabled.castsShadow());
    EXPECT_DOUBLE_EQ(disabled.shownOpacity(), 0.45);
    EXPECT_EQ(disabled.cursor().shape(), Qt::ArrowCursor);

    // Disabling a shown button fades it.
    enabled.setOnPressed(nullptr);
    EXPECT_FALSE(enabled.castsShadow());
    EXPECT_GT(enabled.shownOpacity(), 0.45);
    ASSERT_TRUE(test::eventually([&] { return std::abs(enabled.shownOpacity() - 0.45) < 1e-9; }, 1000)) << enabled.shownOpacity();
}

// A tappable view takes the focus from Tab and shows it with a ring, not when clicked; Space and
// Return run it; a view without an action takes no focus.
TEST_F(PillButtonTest, keyboard_focus_is_visible_and_keys_run_the_action)
{
    QWidget window;
    // Gives Tab a place to start from. It is created before the pill because Qt's focus chain
    // follows the order of creation.
    auto *before = new QWidget(&window);
    before->setFocusPolicy(Qt::StrongFocus);
    int pressed = 0;
    auto *pill = new PillButton(QStringLiteral("Start"), QStringLiteral("play"), Qt::blue, [&] { ++pressed; }, &window);
    auto *dead = new PillButton(QStringLiteral("Start"), QStringLiteral("play"), Qt::blue, {}, &window);
    pill->move(0, 20);
    dead->move(0, 80);
    window.resize(200, 140);
    window.show();
    // A widget has the focus only in an active window, so the window must be on screen before the
    // focus is moved.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(dead->focusPolicy(), Qt::NoFocus);
    // Taken before any focus, as the picture that the later grabs are compared with.
    const QImage plain = pill->grab().toImage();

    pill->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(pill->showsFocus());
    EXPECT_EQ(pill->grab().toImage(), plain) << "a click shows no ring";
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(pill->hasFocus());
    EXPECT_TRUE(pill->showsFocus());
    EXPECT_NE(pill->grab().toImage(), plain) << "the ring shows";

    QTest::keyClick(pill, Qt::Key_Space);
    QTest::keyClick(pill, Qt::Key_Return);
    EXPECT_EQ(pressed, 2);
}

TEST_F(PillButtonTest, is_as_wide_as_its_content)
{
    PillButton pill(QStringLiteral("Take a break"), QStringLiteral("coffee"), Qt::blue, [] {});
    const QFontMetricsF fm(currentTheme().textTheme.labelLarge.font());
    // The sum is rounded up once, before the 32 is added: a text 81.3 px wide gives 105.3, then
    // 106, then 138.
    EXPECT_EQ(pill.sizeHint().width(), qCeil(16 + 8 + fm.horizontalAdvance(QStringLiteral("Take a break"))) + 32);
    // The taller of the 16 px and the font decides: a font height of 17.2 gives 18 + 20 = 38.
    EXPECT_EQ(pill.sizeHint().height(), qCeil(std::max<qreal>(16, fm.height())) + 20);
}

TEST_F(GroupedTest, dividers_lie_between_rows_only)
{
    for (const int rows : {1, 3}) {
        QList<QWidget *> children;
        for (int i = 0; i < rows; ++i)
            children << row(QStringLiteral("Row %1").arg(i));
        GroupedSection section(children);
        EXPECT_EQ(section.findChildren<QWidget *>(QStringLiteral("divider")).size(), rows - 1);
        // The pixel checks need a divider, and a single row has none.
        if (rows != 3)
            continue;
        section.resize(400, section.sizeHint().height());
        section.show();
        const QWidget *divider = section.findChildren<QWidget *>(QStringLiteral("divider")).first();
        const QImage shot = section.grab().toImage();
        // Pixels on the divider's line are compared with those 2 px above, which show the plain
        // card. At x = 30 and 59 they must match; 59 is the last column before the line begins.
        const int y = divider->mapTo(&section, QPoint(0, 0)).y();
        EXPECT_EQ(shot.pixel(30, y), shot.pixel(30, y - 2)) << "nothing under the tiles";
        EXPECT_NE(shot.pixel(100, y), shot.pixel(100, y - 2)) << "the line from 60 px on";
        EXPECT_EQ(shot.pixel(59, y), shot.pixel(59, y - 2));
    }
}

TEST_F(GroupedTest, footer_sits_under_the_card_when_given)
{
    GroupedSection plain({row(QStringLiteral("A"))});
    // isHidden() is asked because the section was never shown: isVisible() would be false for any
    // label in it.
    EXPECT_TRUE(plain.footerLabel()->isHidden());

    GroupedSection section({row(QStringLiteral("A"))}, QStringLiteral("Footer"));
    section.resize(400, section.sizeHint().height());
    section.show();
    const QRect card = section.card()->geometry();
    const QRect footer = section.footerLabel()->geometry();
    // QRect::bottom() is the last row inside the rectangle, so the footer starts one further down,
    // with no gap or overlap.
    EXPECT_EQ(footer.top(), card.bottom() + 1);
    EXPECT_EQ(section.footerLabel()->contentsRect().topLeft(), QPoint(16, 8));
    EXPECT_EQ(section.card()->level(), GlassLevel::card);
    EXPECT_TRUE(section.card()->showBorder());
    EXPECT_FALSE(section.card()->tint());
}

TEST_F(GroupedTest, row_shows_a_chevron_and_reacts_only_with_an_action)
{
    int taps = 0;
    std::unique_ptr<GroupedRow> r(row(QStringLiteral("Title")));
    r->setSubtitle(QString());
    r->show();
    EXPECT_TRUE(r->subtitleLabel()->isHidden()) << "an empty subtitle shows the title alone";
    EXPECT_FALSE(r->showsChevron());
    // No action is set yet, so this click adds nothing to the count checked below.
    QTest::mouseClick(r.get(), Qt::LeftButton);

    r->setOnTap([&] { ++taps; });
    EXPECT_TRUE(r->showsChevron());
    // On a row this changes the look but not the reaction, so the next click still raises taps to
    // 1.
    r->setDisabled(true); // keeps the action
    QTest::mouseClick(r.get(), Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    // The fade takes 120 ms.
    EXPECT_GT(r->leading()->opacity(), 0.45);
    ASSERT_TRUE(test::eventually([&] { return std::abs(r->leading()->opacity() - 0.45) < 1e-9; }, 1000));
    // Read after the tile's fade has ended; the title stops at a higher opacity than the tile.
    EXPECT_NEAR(r->titleLabel()->opacity(), 0.6, 1e-9);
}

TEST_F(GroupedTest, tile_radius_changes_at_40)
{
    EXPECT_EQ(TintedIconTile::cornerRadiusFor(40), 14);
    EXPECT_EQ(TintedIconTile::cornerRadiusFor(56), 14);
    // The limit is compared without rounding: 39.9 still gets the small radius, 40 the large one.
    EXPECT_EQ(TintedIconTile::cornerRadiusFor(39.9), 8);
}

TEST_F(GlassBannerTest, card_and_close_button_run_their_actions)
{
    int taps = 0, dismissals = 0;
    GlassBanner banner(Qt::blue, QStringLiteral("timer"), QStringLiteral("Focusing"), QStringLiteral("12:00"),
                       new QLabel(QStringLiteral("x")));
    banner.resize(500, banner.sizeHint().height());
    banner.show();
    EXPECT_FALSE(banner.closeButton()->isVisible()) << "no dismiss action, no close button";
    QTest::mouseClick(banner.surface(), Qt::LeftButton);
    EXPECT_EQ(taps, 0);

    banner.setOnTap([&] { ++taps; });
    banner.setOnDismiss([&] { ++dismissals; });
    QTest::mouseClick(banner.surface(), Qt::LeftButton);
    QTest::mouseClick(banner.closeButton(), Qt::LeftButton);
    // Still one after two clicks: the click on the close button must not count as a tap on the
    // card as well.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(dismissals, 1);

    // 16 px to the sides and 12 below; the card is tinted with the banner's colour.
    EXPECT_EQ(banner.card()->geometry(), banner.rect().adjusted(16, 0, -16, -12));
    EXPECT_EQ(banner.card()->tint(), QColor(Qt::blue));
    EXPECT_GE(banner.closeButton()->width(), 28);
}

TEST(ContentArea, leaves_its_top_spacing_free)
{
    auto *child = new QWidget;
    ContentArea area(child, 50);
    area.resize(300, 200);
    area.show();
    // The child gets the full width and the height that is left, 200 - 50 = 150.
    EXPECT_EQ(child->geometry(), QRect(0, 50, 300, 150));
}
