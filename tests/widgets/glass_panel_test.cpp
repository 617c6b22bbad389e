/*
 * Tests the glass panel's style values, its colours and the pixels it produces over a known
 * pattern. Stage puts a panel over a striped view, and the tests grab the window and compare
 * points on, beside and outside the panel. The backdrop tests also read backdropFilterCount(),
 * which tells a reused backdrop from one that was filtered again.
 */
#include "app/widgets/glass_panel.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glass_backdrop.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace lumivanta;

namespace {

QApplication &app()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

// Left half red, right half blue, with a black bar at x = 100..109.
class Stripes : public QWidget
{
public:
    int paints = 0;
    // Changing this field does not repaint by itself; a test must follow it with update() or
    // repaint().
    QColor left = Qt::red;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter p(this);
        p.fillRect(0, 0, width() / 2, height(), left);
        // Taking the rest of the width, not half again, leaves no gap when it is odd: 301 splits
        // into 150 and 151.
        p.fillRect(width() / 2, 0, width() - width() / 2, height(), Qt::blue);
        p.fillRect(100, 0, 10, height(), Qt::black);
    }
};

// A window with a patterned view and a glass panel over it.
struct Stage
{
    // The panel is created after the stripes, so it lies above them. It covers x = 40..259 and y =
    // 40..159 of the 300 x 200 window. The window owns both children, so the raw pointers are
    // valid as long as it lives.
    explicit Stage(GlassLevel level)
    {
        applyTheme(app(), AppTheme::lightTheme());
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        stripes = new Stripes;
        stripes->setParent(window.get());
        stripes->setGeometry(window->rect());
        panel = new GlassPanel(level, window.get());
        panel->setGeometry(40, 40, 220, 120);
    }
    QImage grab() const { return window->grab().toImage(); }
    std::unique_ptr<QWidget> window;
    Stripes *stripes;
    GlassPanel *panel;
};

// Sums the differences of red, green and blue and ignores alpha. The result runs from 0 to 765;
// pure red against black gives 255.
int channelDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

} // namespace

TEST(GlassPanel, levels_have_their_fill_blur_saturation_radius_and_shadow)
{
    struct Case
    {
        GlassLevel level;
        int index;
        const char *name;
        qreal fill, sigma, saturation, radius;
        std::optional<Elevation> shadow;
    };
    const Case cases[] = {
        {GlassLevel::chrome, 0, "GlassLevel.chrome", 0.72, 40, 2.0, 20, Elevation::resting},
        {GlassLevel::panel, 1, "GlassLevel.panel", 0.62, 28, 1.85, 20, Elevation::floating},
        {GlassLevel::sheet, 2, "GlassLevel.sheet", 0.88, 60, 1.15, 20, Elevation::floating},
        {GlassLevel::card, 3, "GlassLevel.card", 0.52, 0, 1, 14, std::nullopt},
    };
    for (const Case &c : cases) {
        const GlassLevelStyle s = glassLevelStyle(c.level);
        EXPECT_EQ(int(c.level), c.index);
        EXPECT_EQ(toString(c.level), QLatin1String(c.name));
        EXPECT_DOUBLE_EQ(s.fillOpacity, c.fill) << c.name;
        EXPECT_DOUBLE_EQ(s.backdrop.sigma, c.sigma) << c.name;
        EXPECT_DOUBLE_EQ(s.backdrop.saturation, c.saturation) << c.name;
        // An empty optional equals only another empty one, so the card must have no shadow at all.
        EXPECT_EQ(s.shadow, c.shadow) << c.name;
        EXPECT_EQ(GlassPanel(c.level).radii(), CornerRadii::all(c.radius)) << c.name;
    }
}

TEST(GlassPanel, colours_of_fill_border_and_sheen_by_theme_and_tint)
{
    struct Case
    {
        bool dark;
        std::optional<QColor> tint;
        QColor fill, border, sheen;
    };
    // The light tide serves as the tint in both themes, so the dark cases differ just by the
    // sheen's strength: 0.09 becomes 0.0675, and without a tint 0.07 becomes 0.0315.
    const QColor tide = AppColor::tideOn(Brightness::light);
    const Case cases[] = {
        {false, std::nullopt, withOpacity(Qt::white, 0.62), withOpacity(Qt::white, 0.8), withOpacity(Qt::white, 0.07)},
        {true, std::nullopt, withOpacity(hexColor(0x1E232D), 0.62), withOpacity(Qt::white, 0.15), withOpacity(Qt::white, 0.0315)},
        {false, tide, withOpacity(Qt::white, 0.62), withOpacity(Qt::white, 0.8), withOpacity(tide, 0.09)},
        {true, tide, withOpacity(hexColor(0x1E232D), 0.62), withOpacity(Qt::white, 0.15), withOpacity(tide, 0.0675)},
    };
    for (const Case &c : cases) {
        applyTheme(app(), c.dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        GlassPanel panel(GlassLevel::panel);
        panel.setTint(c.tint);
        EXPECT_EQ(panel.fillColor(), c.fill) << "the tint colours only the sheen";
        EXPECT_EQ(panel.borderColor(), c.border);
        EXPECT_EQ(panel.sheenColor(), c.sheen);
    }
}

TEST(GlassPanel, given_radius_replaces_the_default_for_outline_fill_and_clip)
{
    for (const bool square : {false, true}) {
        Stage stage(GlassLevel::chrome);
        if (square)
            stage.panel->setBorderRadius(CornerRadii::all(0));
        // Without the border, the pixel next to the corner cannot take the border's colour.
        stage.panel->setShowBorder(false);
        const QImage shot = stage.grab();
        // The pixel (41, 41) lies in the panel's rectangle but outside its rounded outline: with
        // radius 20 the arc is centred on (60, 60), about 26 px away. The point (20, 20) is
        // outside the panel over the same red half.
        const QRgb corner = shot.pixel(41, 41), inside = shot.pixel(60, 60), behind = shot.pixel(20, 20);
        if (square)
            EXPECT_LT(channelDistance(corner, inside), 40) << "the corner is glass";
        else
            EXPECT_EQ(corner, behind) << "the rounded corner shows what lies behind, unblurred";
    }
}

TEST(GlassPanel, backdrop_is_saturated_then_blurred_inside_the_outline)
{
    Stage stage(GlassLevel::sheet);
    stage.window->show();
    // Both points are in the left half: x = 105 is on the bar and x = 125 is 16 px past its last
    // column. At y = 100 they are under the panel, at y = 20 above it.
    const QImage shot = stage.grab();
    // The black bar behind the panel (x = 100..109) is spread into a soft gradient.
    const QRgb onBar = shot.pixel(105, 100), nearBar = shot.pixel(125, 100);
    EXPECT_LT(channelDistance(onBar, nearBar), 60);
    // Outside the panel the bar stays sharp.
    EXPECT_EQ(shot.pixel(105, 20), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(125, 20), qRgb(255, 0, 0));
    EXPECT_EQ(stage.panel->backdropFilterCount(), 1);

    // The card level has no backdrop filter: the bar shows through the fill unchanged.
    Stage card(GlassLevel::card);
    card.window->show();
    const QImage plain = card.grab();
    // The card's fill of 0.52 lets 0.48 of the backdrop through, so red against black keeps about
    // 255 * 0.48 = 122 before the sheen, which is still over 100.
    EXPECT_GT(channelDistance(plain.pixel(105, 100), plain.pixel(125, 100)), 100);
    EXPECT_EQ(card.panel->backdropFilterCount(), 0);
}

TEST(GlassPanel, saturation_uses_the_w3c_matrix)
{
    struct Case
    {
        QRgb in;
        qreal factor;
        QRgb out;
    };
    const Case cases[] = {
        {qRgb(100, 150, 200), 0, qRgb(143, 143, 143)},    // luminance
        {qRgb(100, 150, 200), 1, qRgb(100, 150, 200)},
        {qRgb(100, 150, 200), 2, qRgb(57, 157, 255)},     // more vivid, clamped
        {qRgb(128, 128, 128), 2, qRgb(128, 128, 128)},    // grey stays grey
    };
    for (const Case &c : cases) {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setPixel(0, 0, c.in);
        saturate(image, c.factor);
        const QRgb got = image.pixel(0, 0);
        // One step of tolerance allows for rounding to whole channel values.
        EXPECT_NEAR(qRed(got), qRed(c.out), 1) << c.factor;
        EXPECT_NEAR(qGreen(got), qGreen(c.out), 1) << c.factor;
        EXPECT_NEAR(qBlue(got), qBlue(c.out), 1) << c.factor;
    }
}

TEST(GlassPanel, does_not_filter_again_until_what_lies_behind_changes)
{
    Stage stage(GlassLevel::chrome);
    // A small child gives the test a way to repaint just a part of the panel, because Qt paints
    // what lies under a see-through child along with it.
    auto *child = new QWidget;
    child->setFixedSize(20, 20);
    stage.panel->setChild(child);
    stage.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(stage.window.get()));
    // Settles the first paints, so that the counts below start from exactly one filter run.
    stage.window->repaint();
    ASSERT_EQ(stage.panel->backdropFilterCount(), 1);

    for (int i = 0; i < 5; ++i) {
        stage.panel->repaint();
        child->repaint();
    }
    EXPECT_EQ(stage.panel->backdropFilterCount(), 1) << "repaints with the same backdrop reuse it";

    stage.stripes->left = Qt::green;
    stage.stripes->update();
    stage.window->repaint();
    EXPECT_EQ(stage.panel->backdropFilterCount(), 2) << "a change behind filters once";
    stage.panel->repaint();
    EXPECT_EQ(stage.panel->backdropFilterCount(), 2);

    // A paint of a small part compares only what lies behind near it, and still sees a change.
    child->repaint();
    EXPECT_EQ(stage.panel->backdropFilterCount(), 2);
    stage.stripes->left = Qt::blue;
    // The stripes fill the window, so this rectangle has the same coordinates there and lies under
    // the panel, in the left half whose colour has just changed.
    stage.stripes->repaint(QRect(60, 60, 10, 10));
    EXPECT_EQ(stage.panel->backdropFilterCount(), 3) << "a change behind a small repainted part filters once";

    // Moved within the same backdrop, the panel shows its new part of it, as a panel placed
    // there from the start does.
    stage.panel->move(50, 40);
    const QImage moved = stage.grab();
    Stage fresh(GlassLevel::chrome);
    // The fresh stage must repeat the state reached above, blue left half and 20 px child
    // included, as the whole windows are compared.
    fresh.stripes->left = Qt::blue;
    fresh.panel->setChild(new QWidget);
    fresh.panel->child()->setFixedSize(20, 20);
    fresh.panel->move(50, 40);
    EXPECT_EQ(moved, fresh.grab());
}
