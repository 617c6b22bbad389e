/*
 * Builds one page that puts the kit's widgets side by side for visual checks. The left column
 * stacks rows, a banner, pills, steppers and icon tiles; the right column lays four glass panels
 * over a painted pattern. Colours are taken from the current theme while building, and the
 * returned struct points at the root, the pattern and the panels so that tests can grab or inspect
 * them.
 */
#include "tests/support/kit_gallery.h"

#include "app/utils/app_color.h"
#include "app/utils/theme_style.h"
#include "app/widgets/ambient_background.h"
#include "app/widgets/content_area.h"
#include "app/widgets/glass_banner.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/grouped_row.h"
#include "app/widgets/grouped_section.h"
#include "app/widgets/pill_button.h"
#include "app/widgets/tinted_icon_tile.h"
#include "app/widgets/value_stepper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace lumivanta::test {

namespace {

// Coloured bars and text, so that blur and saturation are visible through glass.
class Pattern : public QWidget
{
protected:
    // Reads the theme at each paint, so the pattern follows a theme change on its next repaint.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const Brightness b = currentTheme().brightness;
        const QColor colours[] = {AppColor::tideOn(b), AppColor::balmOn(b), AppColor::amberOn(b), AppColor::roseOn(b)};
        for (int i = 0; i < 12; ++i) {
            p.setBrush(colours[i % 4]);
            p.setPen(Qt::NoPen);
            // Bars are 22 wide every 34 pixels, from x = 10 to 406 for the last one, which fits
            // the 420 wide stage. The top drops by 20 and the height shrinks by 40 per step of i %
            // 3, so bars stay vertically centred: at height 620 they span 10 to 610, 30 to 590 and
            // 50 to 570.
            p.drawRoundedRect(QRectF(10 + i * 34, 10 + (i % 3) * 20, 22, height() - 20 - (i % 3) * 40), 6, 6);
        }
        p.setPen(currentTheme().colors.onSurface);
        p.setFont(currentTheme().textTheme.headlineLarge.font());
        // Baselines run 40, 100 and so on up to 580 at height 620, so text crosses the area behind
        // the upper and the lower panels.
        for (int y = 40; y < height(); y += 60)
            p.drawText(20, y, QStringLiteral("Lumivanta glass 12:34"));
    }
};

// Returns a label without a parent; the widget or layout that receives it has to take it over.
QLabel *text(const QString &s, const TextStyle &style)
{
    auto *l = new QLabel(s);
    // Stops QLabel from detecting markup, so the string is shown exactly as given.
    l->setTextFormat(Qt::PlainText);
    l->setFont(style.font());
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, style.color);
    l->setPalette(pal);
    return l;
}

// Turns 30 into "30 min"; handed to the steppers below as a plain function.
QString minutes(const int &m)
{
    return QStringLiteral("%1 min").arg(m);
}

} // namespace

// Needs a running QApplication and the wanted theme already applied. The brightness is read once,
// so colours passed to the widgets here stay as they are after a theme switch; build a new gallery
// for the other theme. The root has no parent, so the caller deletes it, after which the other
// pointers in the struct are dangling.
KitGallery buildKitGallery()
{
    const AppTheme &theme = currentTheme();
    const Brightness b = theme.brightness;
    KitGallery g;
    auto *background = new AmbientBackground;
    background->setPrimaryWash(AppColor::tideOn(b));
    background->setSecondaryWash(AppColor::balmOn(b));
    background->setIntensity(1);
    g.root = background;

    // Has no parent until setChild at the end hands it to the background.
    auto *content = new QWidget;
    auto *columns = new QHBoxLayout(content);
    columns->setContentsMargins(24, 24, 24, 24);
    columns->setSpacing(24);

    // Left: lists, banner, buttons, steppers.
    auto *left = new QVBoxLayout;
    left->setSpacing(16);
    // Starts at 30, in the middle of the list, so there are values on both sides to step to.
    auto *stepper = new ValueStepper<int>({5, 10, 15, 30, 45, 60}, 30, minutes, [](int) {}, 64);
    auto *row1 = new GroupedRow(new TintedIconTile(QStringLiteral("bell"), AppColor::tideOn(b), 40),
                                QStringLiteral("Posture check"), stepper);
    row1->setSubtitle(QStringLiteral("Every 30 minutes while you focus"));
    row1->setOnTap([] {});
    // No tap handler here, unlike the rows before and after it, so the section shows rows with and
    // without one.
    auto *row2 = new GroupedRow(new TintedIconTile(QStringLiteral("droplet"), AppColor::balmOn(b), 32),
                                QStringLiteral("Drink water"), text(QStringLiteral("On"), theme.textTheme.bodyMedium));
    auto *row3 = new GroupedRow(new TintedIconTile(QStringLiteral("eye"), AppColor::amberOn(b), 40),
                                QStringLiteral("Blink and look into the distance for a while"),
                                text(QStringLiteral("Off"), theme.textTheme.bodyMedium));
    row3->setSubtitle(QStringLiteral("Disabled row, tap kept"));
    row3->setDisabled(true);
    row3->setOnTap([] {});
    left->addWidget(new GroupedSection({row1, row2, row3}, QStringLiteral("Reminders wait while a break runs.")));

    auto *banner = new GlassBanner(AppColor::tideOn(b), QStringLiteral("timer"), QStringLiteral("Focusing"),
                                   QStringLiteral("18:42 remaining"),
                                   new PillButton(QStringLiteral("Pause"), QStringLiteral("pause"), AppColor::tideOn(b), [] {}));
    banner->setOnTap([] {});
    banner->setOnDismiss([] {});
    left->addWidget(banner);

    auto *pills = new QHBoxLayout;
    pills->addWidget(new PillButton(QStringLiteral("Start focus"), QStringLiteral("play"), AppColor::tideOn(b), [] {}));
    // Built without a callback, unlike the other pills on this page, to show that form next to
    // them.
    pills->addWidget(new PillButton(QStringLiteral("Take a break"), QStringLiteral("coffee"), AppColor::balmOn(b)));
    pills->addWidget(new PillButton(QStringLiteral("Stop"), QStringLiteral("square"), AppColor::roseOn(b), [] {}));
    pills->addStretch();
    left->addLayout(pills);

    auto *steppers = new QHBoxLayout;
    // Three positions over the same values: the first, the last, and 7, which is not in the list.
    steppers->addWidget(new ValueStepper<int>({5, 10, 15}, 5, minutes, [](int) {}, 64));
    steppers->addWidget(new ValueStepper<int>({5, 10, 15}, 15, minutes, [](int) {}, 64));
    steppers->addWidget(new ValueStepper<int>({5, 10, 15}, 7, minutes, [](int) {}, 64));
    steppers->addStretch();
    left->addLayout(steppers);

    auto *tiles = new QHBoxLayout;
    tiles->addWidget(new TintedIconTile(QStringLiteral("heartPulse"), AppColor::roseOn(b), 40));
    // Same icon and colour as the tile before, at a size just under 40, so any difference between
    // the two sizes shows side by side.
    tiles->addWidget(new TintedIconTile(QStringLiteral("heartPulse"), AppColor::roseOn(b), 39.9));
    tiles->addWidget(new TintedIconTile(QStringLiteral("footprints"), AppColor::amberOn(b), 56));
    tiles->addStretch();
    left->addLayout(tiles);
    // Takes up the spare height, so the elements above stay together at the top.
    left->addStretch();
    // The stretch of 1 gives this column the spare width; the other one is added without stretch
    // around a stage of fixed width.
    columns->addLayout(left, 1);

    // Right: the four levels over a pattern.
    auto *stage = new QWidget;
    stage->setFixedWidth(420);
    g.pattern = new Pattern;
    // Parented before the panels are created, because later siblings stack above earlier ones and
    // the glass must lie over the pattern.
    g.pattern->setParent(stage);
    g.pattern->setGeometry(0, 0, 420, 620);
    const GlassLevel levels[] = {GlassLevel::chrome, GlassLevel::panel, GlassLevel::sheet, GlassLevel::card};
    for (int i = 0; i < 4; ++i) {
        auto *panel = new GlassPanel(levels[i], stage);
        panel->setPadding(QMargins(20, 16, 20, 16));
        auto *label = text(toString(levels[i]), theme.textTheme.titleMedium);
        panel->setChild(label);
        if (i == 3)
            panel->setTint(AppColor::tideOn(b));
        // Places a two by two grid with no layout: i = 0 at (30, 30), 1 at (220, 30), 2 at (30,
        // 330), 3 at (220, 330). At 170 by 260 the last panel ends at (390, 590), inside the 420
        // by 620 pattern, so every panel has pattern behind it and around it.
        panel->setGeometry(30 + (i % 2) * 190, 30 + (i / 2) * 300, 170, 260);
        // Appended in the order of levels, so an index into glass matches an index into that
        // array.
        g.glass.append(panel);
    }
    columns->addWidget(new ContentArea(stage, 0));

    background->setChild(content);
    return g;
}

} // namespace lumivanta::test
