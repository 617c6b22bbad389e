/*
 * Applies the light and dark themes to the running application and checks the result in palettes,
 * size hints and single pixels of rendered widgets. Most widgets are never shown: pixelAt renders
 * them off screen, and the tests pick points where one known colour must lie. Opaque colours are
 * compared exactly, translucent ones through expectBlend. The application and its style are shared
 * by the tests, so each ThemeStyle test applies the theme it needs first.
 */
#include "app/utils/theme_style.h"

#include "app/utils/shadow_painter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
// The cast is unchecked, so the test program must have created a QApplication, not just a
// QCoreApplication.
QApplication &app()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

// grab() renders the widget without showing it. The point counts image pixels, which match widget
// coordinates at a device pixel ratio of 1.
QRgb pixelAt(QWidget &w, QPoint at)
{
    return w.grab().toImage().pixel(at);
}

// Keeps the colour's own alpha, so it suits only colours that are already opaque; expectBlend
// handles the others.
QRgb opaque(const QColor &c)
{
    return c.rgba();
}

// A translucent colour drawn over an opaque one, within a unit of rounding.
void expectBlend(QRgb actual, const QColor &top, const QColor &bottom)
{
    // Ordinary source-over mixing per channel: 0 over 200 at an alpha of 0.1 gives 200 + (0 - 200)
    // * 0.1 = 180.
    const auto mix = [&](int t, int b) { return b + (t - b) * top.alphaF(); };
    EXPECT_NEAR(qRed(actual), mix(top.red(), bottom.red()), 1);
    EXPECT_NEAR(qGreen(actual), mix(top.green(), bottom.green()), 1);
    EXPECT_NEAR(qBlue(actual), mix(top.blue(), bottom.blue()), 1);
}
} // namespace

TEST(ThemeStyle, flipping_the_theme_repaints_built_controls)
{
    applyTheme(app(), AppTheme::lightTheme());
    QWidget page;
    auto *button = new QPushButton(QStringLiteral("Start"), &page);
    auto *field = new QLineEdit(&page);
    QDialog dialog;
    EXPECT_EQ(page.palette().color(QPalette::Window), QColor(0xED, 0xF0, 0xF6));
    EXPECT_EQ(field->palette().color(QPalette::PlaceholderText), QColor(0x85, 0x8C, 0x9E));

    // The widgets above were built under the light theme, so what follows shows the change
    // reaching existing objects.
    applyTheme(app(), AppTheme::darkTheme());
    EXPECT_TRUE(currentTheme().isDark());
    EXPECT_EQ(page.palette().color(QPalette::Window), QColor(0x0F, 0x11, 0x16));
    EXPECT_EQ(button->palette().color(QPalette::Window), QColor(0x0F, 0x11, 0x16));
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(0xEA, 0xED, 0xF4));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0x1E, 0x23, 0x2D)) << "dialogs are raised";
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0x1E, 0x23, 0x2D));
    EXPECT_EQ(app().style(), button->style()) << "one style, re-themed in place";
}

TEST(ThemeStyle, filled_button_is_a_primary_pill_with_padding)
{
    applyTheme(app(), AppTheme::lightTheme());
    QPushButton button(QStringLiteral("Take a break"));
    const QFontMetrics fm(button.font());
    EXPECT_EQ(button.font().pixelSize(), 14);
    const QSize hint = button.sizeHint();
    // The 48 px are the left and right padding together.
    EXPECT_EQ(hint.width(), fm.size(Qt::TextShowMnemonic, button.text()).width() + 48);
    EXPECT_GE(hint.height(), 40);
    button.resize(hint);
    const QPoint blank(12, hint.height() / 2); // inside the padding, left of the text
    EXPECT_EQ(pixelAt(button, blank), opaque(AppColor::tideOn(Brightness::light)));
    EXPECT_NE(pixelAt(button, QPoint(0, 0)), opaque(AppColor::tideOn(Brightness::light))) << "rounded corner";

    // The same button is rendered again without being rebuilt or resized, so the point inside its
    // padding still holds.
    applyTheme(app(), AppTheme::darkTheme());
    EXPECT_EQ(pixelAt(button, blank), opaque(AppColor::tideOn(Brightness::dark)));

    QPushButton text(QStringLiteral("Skip"));
    text.setFlat(true);
    EXPECT_EQ(buttonKind(&text), ButtonKind::text);
    // A short label is widened to the minimum of 64 px; a 20 px text would need only 20 + 32 = 52.
    EXPECT_EQ(text.sizeHint().width(), std::max(64, QFontMetrics(text.font()).horizontalAdvance(text.text()) + 32));
    // The button is still flat here, so an explicit kind wins over the one derived from setFlat.
    setButtonKind(&text, ButtonKind::outlined);
    EXPECT_EQ(buttonKind(&text), ButtonKind::outlined);
}

TEST(ThemeStyle, check_box_is_a_switch_with_the_brand_thumb)
{
    const struct
    {
        AppTheme theme;
        bool checked;
        QColor thumb;
    } cases[] = {
        {AppTheme::lightTheme(), true, QColor(0xFF, 0xFF, 0xFF)},
        {AppTheme::lightTheme(), false, QColor(0xFF, 0xFF, 0xFF)},
        {AppTheme::darkTheme(), true, QColor(0x0F, 0x11, 0x16)},
        {AppTheme::darkTheme(), false, QColor(0x73, 0x7B, 0x8C)},
    };
    for (const auto &c : cases) {
        applyTheme(app(), c.theme);
        QCheckBox box;
        box.setChecked(c.checked);
        box.resize(box.sizeHint());
        ASSERT_GE(box.height(), 32);
        const int mid = box.height() / 2;
        // Thumb centres: 16 px from the track's ends.
        const QImage image = box.grab().toImage();
        // The thumb sits at the right end when on and at the left end when off. With centres 16 px
        // from each end, 36 and 16 imply a track 52 px long.
        EXPECT_EQ(image.pixel(c.checked ? 36 : 16, mid), opaque(c.thumb)) << c.theme.isDark() << c.checked;
        if (c.checked) {
            // At x = 8 the sample lies on the track, well to the left of the thumb at 36.
            EXPECT_EQ(image.pixel(8, mid), opaque(c.theme.colors.primary)) << "track on";
        }
    }
}

TEST(ThemeStyle, text_field_border_follows_its_state)
{
    applyTheme(app(), AppTheme::lightTheme());
    QLineEdit field;
    field.resize(200, field.sizeHint().height());
    // The text line counts for at least 18 px: a font height of 17 gives 18 + 24 = 42, one of 20
    // gives 44.
    const QFontMetrics fm(field.font());
    EXPECT_EQ(field.font().pixelSize(), 15);
    // Content padding 12 above and below; QLineEdit keeps room for a 20 px icon.
    EXPECT_EQ(field.sizeHint().height(), std::max(fm.height(), 20 - 2) + 24);
    // The outermost column at half height meets the border but stays clear of the rounded corners.
    const QPoint edge(0, field.height() / 2);
    const QRgb fill = opaque(AppTheme::lightTheme().input.fill);
    // The normal border is translucent and lies over the fill, so a blend is expected; the error
    // border further down is opaque and compared exactly.
    expectBlend(pixelAt(field, edge), AppColor::hairline(Brightness::light), AppTheme::lightTheme().input.fill);
    EXPECT_EQ(pixelAt(field, QPoint(8, field.height() / 2)), fill);

    setFieldError(&field, true);
    EXPECT_EQ(pixelAt(field, edge), opaque(AppColor::roseOn(Brightness::light)));
    // The error is cleared first, so that the missing border can only come from the disabled
    // state.
    setFieldError(&field, false);
    field.setEnabled(false);
    EXPECT_EQ(pixelAt(field, edge), fill) << "no border while disabled";
}

TEST(ThemeStyle, plain_frames_become_cards_and_dividers)
{
    applyTheme(app(), AppTheme::darkTheme());
    QFrame card;
    card.setFrameShape(QFrame::StyledPanel);
    card.resize(100, 60);
    EXPECT_EQ(pixelAt(card, QPoint(50, 30)), opaque(AppTheme::darkTheme().card.color));

    QFrame line;
    line.setFrameShape(QFrame::HLine);
    // A widget that was never shown has not been polished yet, and the style has to see the line
    // before its height limits are read.
    line.ensurePolished();
    EXPECT_EQ(line.minimumHeight(), 1);
    EXPECT_EQ(line.maximumHeight(), 1);
    line.resize(100, 1);
    // The divider has no fill of its own, so its colour mixes with the page background behind it.
    expectBlend(pixelAt(line, QPoint(50, 0)), AppColor::hairline(Brightness::dark), AppTheme::darkTheme().scaffoldBackground);
}

TEST(ThemeStyle, translucent_tooltip_keeps_its_panel_where_qt_places_it)
{
    applyTheme(app(), AppTheme::lightTheme());
    auto *style = qobject_cast<ThemeStyle *>(app().style());
    ASSERT_NE(style, nullptr);
    style->setTranslucentTooltips(true);
    const QPoint at(300, 200);
    QToolTip::showText(at, QStringLiteral("Dark Mode"));
    QWidget *tip = nullptr;
    // QTipLabel is a private Qt class, so the tooltip can only be found by class name among the
    // top-level windows.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    ASSERT_NE(tip, nullptr);
    const QMargins shadow = shadowExtent(AppShadow::floating(Brightness::light));
    EXPECT_TRUE(tip->testAttribute(Qt::WA_TranslucentBackground));
    // The window has to hold the shadow around the panel as well as the padding, so both add up in
    // the margins.
    EXPECT_EQ(tip->contentsMargins(), shadow + QMargins(11, 7, 11, 7));
    // The visible panel starts inside the window by the width of the shadow. Its corner, not the
    // window's, must land just right of and below the requested point.
    const QPoint panel = tip->pos() + QPoint(shadow.left(), shadow.top());
    EXPECT_GT(panel.x(), at.x());
    EXPECT_LT(panel.x(), at.x() + 8);
    EXPECT_GT(panel.y(), at.y());
    EXPECT_LT(panel.y(), at.y() + 32);
    QToolTip::hideText();
}

TEST(ShadowPainter, blur_keeps_the_shadow_strength_and_reaches_its_extent)
{
    const QList<BoxShadow> shadows = {{QColor(0, 0, 0, 100), QPointF(0, 16), 40}};
    const QMargins reach = shadowExtent(shadows);
    // Offsetting the box by the extent leaves exactly enough room for the shadow on all four sides
    // of the image.
    const QRectF box(reach.left(), reach.top(), 200, 200);
    QImage image(QSize(200, 200) + QSize(reach.left() + reach.right(), reach.top() + reach.bottom()),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawBoxShadows(p, box, 8, shadows);
    p.end();
    const int cx = int(box.center().x());
    // The shadow is shifted down by 16, so its centre and edges lie 16 px below those of the box.
    // Blurring leaves the centre at 100 and halves the strength at the edge to 50.
    EXPECT_NEAR(qAlpha(image.pixel(cx, int(box.center().y()) + 16)), 100, 2) << "full strength inside";
    EXPECT_NEAR(qAlpha(image.pixel(cx, int(box.bottom()) + 16)), 50, 4) << "half at the shifted edge";
    EXPECT_GT(qAlpha(image.pixel(cx, int(box.bottom()) + 40)), 0);
    // The last row and the corner must be empty; otherwise shadowExtent would be too small and the
    // shadow cut off.
    EXPECT_EQ(qAlpha(image.pixel(cx, image.height() - 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // Near the top the sample is 14 px outside the shifted shadow, near the bottom 18 px inside
    // it.
    EXPECT_LT(qAlpha(image.pixel(cx, int(box.top()) + 2)), qAlpha(image.pixel(cx, int(box.bottom()) - 2)))
        << "offset downwards";
}

// A widget's tooltip keeps the theme's padding (QTipLabel resets its margins after polishing)
// and is opaque, with and without a compositor.
TEST(ThemeStyle, a_widget_tooltip_has_the_theme_padding_and_is_opaque)
{
    applyTheme(app(), AppTheme::darkTheme());
    auto *style = qobject_cast<ThemeStyle *>(app().style());
    ASSERT_NE(style, nullptr);
    QWidget owner;
    owner.resize(100, 40);
    owner.show();
    for (const bool translucent : {false, true}) {
        style->setTranslucentTooltips(translucent);
        QToolTip::hideText();
        // Removing old labels makes the next tooltip a new one, polished under the mode just set.
        // Deleting inside the loop works because topLevelWidgets() returns its own list.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel"))
                delete w;
        QToolTip::showText(owner.mapToGlobal(QPoint(10, 10)), QStringLiteral("Light Mode"), &owner);
        QWidget *tip = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                tip = w;
        ASSERT_NE(tip, nullptr);
        const QMargins padding(11, 7, 11, 7);
        const QMargins expected = translucent ? padding + shadowExtent(AppShadow::floating(Brightness::dark)) : padding;
        EXPECT_EQ(tip->contentsMargins(), expected) << "translucent: " << translucent;
        EXPECT_EQ(tip->windowOpacity(), 1.0);
        QToolTip::hideText();
    }
    // The style belongs to the whole application, so the mode is switched back for the tests that
    // follow.
    style->setTranslucentTooltips(false);
}
