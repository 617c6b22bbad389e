// The break page's views on their own: rolling digits, the prompt's own ten-second bar, the
// cross-fade between the faces, the note's two-line limit and the break activities.
#include "app/l10n/locale_frame.h"
#include "app/screens/break_activities.h"
#include "app/screens/break_widget.h"
#include "app/screens/countdown_ring.h"
#include "app/screens/face_switcher.h"
#include "app/screens/glyph_frame_cache.h"
#include "app/screens/outlined_button.h"
#include "app/screens/paragraph_text.h"
#include "app/screens/rolling_text.h"
#include "app/screens/snooze_widget.h"
#include "app/utils/lucide_icons.h"
#include "app/utils/theme_style.h"
#include "app/widgets/ambient_background.h"
#include "app/widgets/centred_text.h"
#include "app/widgets/tinted_icon_tile.h"
#include "tests/support/eventually.h"

#include <QApplication>
#include <QBackingStore>
#include <QGridLayout>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QVariantAnimation>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
// Counts the paints a widget receives, or only those that reach into `area` when one is given.
struct PaintCounter : QObject
{
    int paints = 0;
    QRect area;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            paints += area.isNull() || static_cast<QPaintEvent *>(event)->region().intersects(area);
        return false;
    }
};
} // namespace

namespace {
// The break panel centred on the ambient background, as the break page shows it, in the light
// theme.
struct PanelOnBackground
{
    AmbientBackground background;
    BreakWidget *panel = new BreakWidget;

    PanelOnBackground()
    {
        applyTheme(*static_cast<QApplication *>(QCoreApplication::instance()), AppTheme::lightTheme());
        background.setPrimaryWash(AppColor::balmOn(Brightness::light));
        auto *centre = new QWidget;
        auto *grid = new QGridLayout(centre);
        grid->addWidget(panel, 0, 0, Qt::AlignCenter);
        background.setChild(centre);
        background.resize(1280, 800);
    }
};

// The regions a widget is painted in.
struct PaintRecorder : QObject
{
    QList<QRegion> regions;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};
} // namespace

TEST(RollingText, only_the_characters_that_change_roll_and_only_while_shown)
{
    RollingText text;
    text.setTextFont(currentTheme().textTheme.displayLarge.tabularFont());
    text.setText(QStringLiteral("01:00"));
    text.resize(200, 60);
    text.show();
    EXPECT_FALSE(text.isRolling()) << "the first text appears at once";

    text.setText(QStringLiteral("00:59"));
    EXPECT_EQ(text.rollingSlots(), (QList<int>{1, 3, 4})) << "three characters roll, the colon stays";
    ASSERT_TRUE(test::eventually([&] { return !text.isRolling(); }, RollingText::rollMs + 500));

    // Matched from the right: a text that shrinks keeps its last characters in place.
    text.setText(QStringLiteral("100:00"));
    ASSERT_TRUE(test::eventually([&] { return !text.isRolling(); }, RollingText::rollMs + 500));
    text.setText(QStringLiteral("99:59"));
    EXPECT_EQ(text.rollingSlots(), (QList<int>{0, 1, 3, 4}));

    text.hide();
    EXPECT_FALSE(text.isRolling()) << "hiding ends the roll";
    text.setText(QStringLiteral("99:58"));
    EXPECT_FALSE(text.isRolling());
    EXPECT_EQ(text.text(), QStringLiteral("99:58"));
}

// Half-way through a roll only the incoming digit shows: which digit left makes no difference.
TEST(RollingText, the_old_digit_does_not_smear_over_the_new_one)
{
    QList<QImage> frames;
    for (const char *old : {"5", "7"}) {
        RollingText text;
        text.setTextFont(currentTheme().textTheme.displayLarge.tabularFont());
        text.resize(80, 60);
        text.setText(QString::fromLatin1(old));
        text.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&text));
        text.setText(QStringLiteral("4"));
        auto *roll = text.findChild<QVariantAnimation *>();
        ASSERT_TRUE(roll && text.isRolling());
        roll->pause();
        roll->setCurrentTime(RollingText::rollMs / 2);
        frames << text.grab().toImage();
    }
    EXPECT_EQ(frames[0], frames[1]);
}

// The digits roll over a picture of the glass under them, taken from what the window had just
// painted: the glass repaints under them for the roll's first frame only, and what the window
// shows at the end is what a fresh paint draws.
// The ring paints over a picture of what lies behind it, so neither a roll of the digits in it nor
// a move of its arc repaints the glass; what the window shows stays what a fresh paint shows.
TEST(RollingText, a_roll_and_a_move_of_the_arc_leave_the_glass_unpainted)
{
    PanelOnBackground page;
    AmbientBackground &background = page.background;
    BreakWidget *panel = page.panel;
    panel->setRemainingText(QStringLiteral("01:00"));
    panel->setProgress(0.75);
    background.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&background));
    QCoreApplication::processEvents();
    auto *time = panel->findChild<RollingText *>();
    ASSERT_NE(time, nullptr);
    CountdownRing *ring = panel->ring();
    ASSERT_TRUE(ring->underlay().isOpaque());
    PaintCounter counter;
    counter.area = QRect(ring->mapTo(panel, QPoint(0, 0)), ring->size());
    panel->installEventFilter(&counter);
    PaintRecorder frames;
    time->installEventFilter(&frames);

    panel->setRemainingText(QStringLiteral("00:59"));
    ASSERT_TRUE(time->isRolling());
    QRegion rolling;
    for (const int slot : time->rollingSlots())
        rolling += time->slotBoxes()[slot].toAlignedRect();
    ASSERT_TRUE(test::eventually([&] { return !time->isRolling() && !time->underlay().isOpaque(); },
                                 RollingText::rollMs + 500));
    ASSERT_GT(frames.regions.size(), 3);
    EXPECT_EQ(frames.regions.first(), QRegion(time->rect())) << "the first frame takes the picture from a whole paint";
    for (qsizetype i = 1; i + 1 < frames.regions.size(); ++i)
        EXPECT_TRUE(frames.regions[i].subtracted(rolling).isEmpty())
            << "frame " << i << " paints the rolling digits only";
    panel->setProgress(0.74);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(time->underlay().takes(), 1);
    EXPECT_EQ(ring->underlay().takes(), 1);
    EXPECT_EQ(time->underlay().renders() + ring->underlay().renders(), 0);

    const auto *store = static_cast<const QImage *>(background.backingStore()->paintDevice());
    const QRect box(ring->mapTo(&background, QPoint(0, 0)), ring->size());
    const qreal dpr = background.devicePixelRatioF();
    const QImage shown = store->copy(QRectF(QPointF(box.topLeft()) * dpr, QSizeF(box.size()) * dpr).toAlignedRect());
    const QImage fresh = background.grab(box).toImage().convertToFormat(shown.format());
    EXPECT_EQ(shown, fresh);
}

// A 1 is narrower than other digits in many fonts. Equal boxes for 11:11 and 00:48 show that the
// width comes from the slot and not from the digit in it.
TEST(RollingText, digits_keep_their_slots_so_the_time_does_not_jitter)
{
    RollingText text;
    text.setTextFont(currentTheme().textTheme.displayLarge.tabularFont());
    text.resize(300, 60);
    text.setText(QStringLiteral("11:11"));
    const QList<QRectF> ones = text.slotBoxes();
    text.setText(QStringLiteral("00:48"));
    EXPECT_EQ(text.slotBoxes(), ones);
}

// The ring redraws only the part of its picture that the arc's move touched: step by step it
// ends up as a ring drawn at once, across quarter turns, a jump back up and the empty ring.
TEST(CountdownRing, a_ring_drawn_step_by_step_equals_one_drawn_at_once)
{
    CountdownRing stepped;
    stepped.resize(stepped.sizeHint());
    stepped.setProgress(1.0);
    stepped.grab();
    QList<qreal> steps;
    for (qreal p = 1.0; p > 0; p -= 0.0137)
        steps << p;
    steps << 0.9 << 0.0 << 0.3 << 0.2994;
    for (const qreal progress : std::as_const(steps)) {
        stepped.setProgress(progress);
        CountdownRing once;
        once.resize(stepped.size());
        once.setProgress(progress);
        ASSERT_EQ(stepped.grab().toImage(), once.grab().toImage()) << "at " << progress;
    }
}

TEST(SnoozeWidget, the_bar_empties_over_ten_seconds_on_its_own_clock_and_pauses_while_hidden)
{
    SnoozeWidget prompt;
    EXPECT_DOUBLE_EQ(prompt.countdown(), 1.0);
    EXPECT_FALSE(prompt.isCountingDown()) << "starts when first shown";
    prompt.resize(SnoozeWidget::panelSize);
    prompt.show();
    EXPECT_TRUE(prompt.isCountingDown());
    QTest::qWait(300);
    const qreal shown = prompt.countdown();
    EXPECT_LT(shown, 1.0);
    // 300 ms of ten seconds leave about 0.97. The bound of 0.9 is reached after one full second,
    // which gives a slow machine some room.
    EXPECT_GT(shown, 0.9);

    prompt.setRemainingText(QStringLiteral("00:03")); // the timer's time does not move the bar
    prompt.hide();
    EXPECT_FALSE(prompt.isCountingDown());
    const qreal paused = prompt.countdown();
    QTest::qWait(200);
    // Had the clock run on while hidden, these 200 ms would have taken another 0.02 off the bar.
    EXPECT_DOUBLE_EQ(prompt.countdown(), paused);
    prompt.show();
    EXPECT_TRUE(prompt.isCountingDown());
    // The bar goes on from where it stopped; a restart would put it back to 1.0.
    EXPECT_LE(prompt.countdown(), paused);
}

TEST(SnoozeWidget, buttons_call_their_actions)
{
    SnoozeWidget prompt;
    // Seven differs from the fixed two minutes of the first snooze button, so the calls below tell
    // the two buttons apart.
    prompt.setSnoozeMinutes(7);
    prompt.setCanSnooze(true);
    prompt.setCanSkip(true);
    QStringList calls;
    prompt.setOnStartNow([&] { calls << QStringLiteral("start"); });
    prompt.setOnSnooze([&](int m) { calls << QStringLiteral("snooze %1").arg(m); });
    prompt.setOnSkipUpcomingBreak([&] { calls << QStringLiteral("skip"); });
    prompt.resize(SnoozeWidget::panelSize);
    prompt.show();
    // Lets the layout place the buttons first, because the clicks go to their centres.
    QCoreApplication::processEvents();
    for (QWidget *button : prompt.buttons())
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(calls, (QStringList{"start", "snooze 2", "snooze 7", "skip"}));
    // The primary button is twice as wide as each of the others.
    const QList<OutlinedButton *> buttons = prompt.buttons();
    // The tolerances of one and two pixels allow for widths being rounded to whole pixels.
    EXPECT_NEAR(buttons[0]->width(), 2 * buttons[1]->width(), 2);
    EXPECT_NEAR(buttons[1]->width(), buttons[3]->width(), 1);
}

TEST(ParagraphText, a_two_line_limit_cuts_the_rest_with_an_ellipsis)
{
    ParagraphText note(&TextTheme::bodySmall);
    note.setMaxLines(2);
    note.setText(QStringLiteral("No more skips or snoozes available.\nBreak will start automatically."));
    // Wide enough for either sentence, so only the line break in the text can split it.
    const int wide = 1000;
    EXPECT_EQ(note.lines(wide), (QStringList{"No more skips or snoozes available.", "Break will start automatically."}))
        << "a line break starts the second line";
    const QStringList narrow = note.lines(120);
    // At 120 the text needs more than two lines, so the limit applies and the second line carries
    // the ellipsis.
    ASSERT_EQ(narrow.size(), 2);
    EXPECT_TRUE(narrow[1].endsWith(QChar(0x2026))) << narrow[1].toStdString();

    note.setText(QStringLiteral("one\ntwo\nthree"));
    EXPECT_EQ(note.lines(wide), (QStringList{"one", QStringLiteral("two") + QChar(0x2026)}))
        << "a third line is cut even when the second one has room";
}

TEST(FaceSwitcher, a_new_face_cross_fades_in_while_shown_and_the_old_one_goes)
{
    FaceSwitcher faces;
    faces.resize(300, 200);
    auto *first = new QWidget;
    faces.setFace(QStringLiteral("snooze"), first);
    faces.show();
    EXPECT_FALSE(faces.isSwitching());

    QPointer<QWidget> again(new QWidget);
    faces.setFace(QStringLiteral("snooze"), again);
    EXPECT_EQ(faces.face(), first) << "the same key keeps the face";
    EXPECT_TRUE(again.isNull()) << "and deletes the one given";

    QPointer<QWidget> old(first);
    auto *second = new QWidget;
    faces.setFace(QStringLiteral("break"), second);
    EXPECT_TRUE(faces.isSwitching());
    EXPECT_EQ(faces.leavingFace(), first);
    EXPECT_TRUE(first->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the leaving face takes no input";
    EXPECT_EQ(second->geometry(), faces.rect());
    ASSERT_TRUE(test::eventually([&] { return !faces.isSwitching(); }, FaceSwitcher::switchMs + 500));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(second->graphicsEffect(), nullptr);

    faces.hide();
    faces.setFace(QStringLiteral("snooze"), new QWidget);
    EXPECT_FALSE(faces.isSwitching()) << "hidden, the face changes at once";
}

TEST(BreakActivities, cards_show_their_texts_in_both_languages)
{
    struct Case
    {
        const char *language;
        // The titles and lines follow the order posture, eyes, water, rule, which the inner loop
        // repeats. The units belong to the rule card alone.
        QStringList titles, lines, units;
    };
    const Case cases[] = {
        {"en",
         {"Check Your Posture", "Eye Exercise", "Stay Hydrated", "20-20-20 Rule"},
         {"Stand up and straighten your back", "Blink slowly and look away from screen", "Take a sip of water",
          "Every 20 minutes, look at something 20 feet away for 20 seconds"},
         {"minutes", "feet away", "seconds"}},
        {"de",
         {"Haltung überprüfen", "Augenübung", "Trinken nicht vergessen", "20-20-20 Regel"},
         {"Steh auf und streck deinen Rücken", "Langsam blinzeln und vom Bildschirm wegsehen",
          "Nimm einen Schluck Wasser",
          "Alle 20 Minuten für 20 Sekunden auf etwas in 20 Fuß (6m) Entfernung schauen"},
         {"Minuten", "Fuß entfernt", "Sekunden"}},
    };
    LocaleFrame frame(LocaleFrame::mainLanguages);
    // Built once and kept through both languages, so it has to change its texts when the language
    // changes. The fresh view in the loop is created after the change and shows that both ways
    // lead to the same texts.
    BreakActivities relabelled;
    for (const Case &c : cases) {
        frame.setLanguage(QString::fromLatin1(c.language));
        QCoreApplication::processEvents(); // the language change reaches the widgets
        BreakActivities fresh;
        for (const BreakActivities *view : {&fresh, &relabelled}) {
            QStringList titles, lines;
            for (auto card : {BreakActivities::posture, BreakActivities::eyes, BreakActivities::water,
                              BreakActivities::rule}) {
                titles << view->cardTitle(card);
                lines << view->cardLine(card);
            }
            EXPECT_EQ(titles, c.titles) << c.language;
            EXPECT_EQ(lines, c.lines) << c.language;
            EXPECT_EQ(view->ruleUnits(), c.units) << c.language;
        }
    }
}

TEST(BreakActivities, motions_start_after_their_delays_stay_in_range_and_pause_while_hidden)
{
    BreakActivities view;
    view.resize(500, 500);
    view.show();
    EXPECT_FALSE(view.hasStarted(BreakActivities::posture));
    ASSERT_TRUE(test::eventually([&] { return view.hasStarted(BreakActivities::posture); }, BreakActivities::arrowMotion.delayMs + 500));
    EXPECT_FALSE(view.hasStarted(BreakActivities::eyes)) << "the blink starts after 2 s";
    EXPECT_FALSE(view.hasStarted(BreakActivities::water)) << "the glass after 4 s";
    QTest::qWait(300);
    EXPECT_LT(view.arrowOffset(), 0);
    EXPECT_GE(view.arrowOffset(), -10);
    EXPECT_DOUBLE_EQ(view.eyeScale(), 1.0);

    view.hide();
    EXPECT_FALSE(view.isAnimating());
    const qreal held = view.arrowOffset();
    QTest::qWait(100);
    EXPECT_DOUBLE_EQ(view.arrowOffset(), held);
    view.show();
    EXPECT_TRUE(view.isAnimating());
}

TEST(BreakActivities, moving_icons_leave_the_glass_behind_them_unpainted_and_unchanged)
{
    PanelOnBackground page;
    AmbientBackground &background = page.background;
    BreakWidget *panel = page.panel;
    background.show();
    QCoreApplication::processEvents();
    BreakActivities *activities = panel->activities();
    ASSERT_FALSE(activities->hasStarted(BreakActivities::posture));
    // A corner of the posture card's icon tile, where only what lies under the arrow shows.
    const QPoint corner = activities->mapTo(&background, QPoint(16 + 3, 16 + 3));
    const QRgb still = background.grab().toImage().pixel(corner);

    ASSERT_TRUE(test::eventually([&] { return activities->hasStarted(BreakActivities::posture); }, 1500));
    PaintCounter counter;
    panel->installEventFilter(&counter);
    QTest::qWait(300); // about 18 frames of the arrow
    EXPECT_LE(counter.paints, 2) << "the panel is not repainted for the arrow's frames";
    const QRgb moving = background.grab().toImage().pixel(corner);
    EXPECT_LE(std::abs(qRed(still) - qRed(moving)) + std::abs(qGreen(still) - qGreen(moving)) +
                  std::abs(qBlue(still) - qBlue(moving)),
              3)
        << QColor(still).name().toStdString() << " " << QColor(moving).name().toStdString();
}

// The icons repaint only the part their glyph left and entered: at moments of each motion, what
// the window shows is what a fresh paint draws.
TEST(BreakActivities, moving_icons_leave_no_trace_on_the_window)
{
    applyTheme(*static_cast<QApplication *>(QCoreApplication::instance()), AppTheme::lightTheme());
    BreakActivities view;
    view.resize(500, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto *store = static_cast<const QImage *>(view.backingStore()->paintDevice());
    ASSERT_TRUE(test::eventually([&] { return view.hasStarted(BreakActivities::water); },
                                 BreakActivities::drinkMotion.delayMs + 500));
    for (int moment = 0; moment < 8; ++moment) {
        QTest::qWait(97);
        // The repaints already asked for, and no frame of the motions after them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const QImage shown = store->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage fresh = view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(shown.size(), fresh.size());
        ASSERT_EQ(shown, fresh) << "at moment " << moment;
    }
}

TEST(BreakActivities, arrow_repaints_once_per_pixel_it_moves)
{
    BreakActivities view;
    view.resize(500, 500);
    view.show();
    // The posture card's icon: the first tile's glyph.
    QWidget *tile = view.findChildren<TintedIconTile *>().value(0);
    ASSERT_NE(tile, nullptr);
    QWidget *arrow = tile->findChild<QWidget *>();
    ASSERT_NE(arrow, nullptr);
    PaintCounter counter;
    arrow->installEventFilter(&counter);
    ASSERT_TRUE(test::eventually([&] { return view.hasStarted(BreakActivities::posture); }, 1500));
    // One stroke: 10 points up over 2 s, about 120 frames of the frame clock.
    ASSERT_TRUE(test::eventually([&] { return view.arrowOffset() < -9.9; }, BreakActivities::arrowMotion.lengthMs + 500));
    EXPECT_GE(counter.paints, 5) << "it is drawn on its way";
    EXPECT_LE(counter.paints, 14) << "and not again between them";
}

namespace {
// The largest difference of one channel between two images of one size, and how many pixels
// differ at all.
std::pair<int, int> compare(const QImage &a, const QImage &b)
{
    int largest = 0;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            differing += p != q;
            for (int channel : {0, 8, 16, 24})
                largest = std::max(largest, std::abs(int(p >> channel & 0xFF) - int(q >> channel & 0xFF)));
        }
    return {largest, differing};
}
} // namespace

// A moving glyph's frame blitted from its kept picture shows what drawing the glyph directly
// shows: squeezed, turned and moved by whole device pixels, at device scales with and without a
// sub-pixel centre, over an underlay that varies. Each step is rendered once for each colour.
TEST(GlyphFrameCache, a_kept_picture_paints_what_drawing_the_glyph_directly_paints)
{
    struct Case
    {
        const char *name;
        qreal dpr;
        QSizeF size; // of the glyph's widget; the glyph turns and squeezes about its centre
        QTransform motion;
    };
    const Case cases[] = {
        {"squeezed", 1, {48, 48}, QTransform::fromScale(1, 0.4375)},
        {"squeezed at 2x", 2, {48, 48}, QTransform::fromScale(1, 0.1)},
        {"turned", 1, {48, 48}, QTransform().rotate(13.5)},
        {"turned at 1.25x about a sub-pixel centre", 1.25, {20, 20}, QTransform().rotate(-7.25)},
        {"only moved, at 1.5x", 1.5, {48, 48}, QTransform()},
    };
    enum Drawn { nothing, directly, kept };
    const CentredText glyph(LucideIcons::glyph(QStringLiteral("eye")), LucideIcons::font(24));
    for (const Case &c : cases) {
        const QRectF box(QPointF(-c.size.width() / 2, -c.size.height() / 2), c.size);
        GlyphFrameCache frames;
        for (const QColor colour : {QColor(0x17A184), QColor(0x3D6FE5)}) {
            for (int shift : {0, -3, -7}) { // device pixels up, as the arrow moves
                const QTransform shown =
                    c.motion * QTransform::fromTranslate(c.size.width() / 2, c.size.height() / 2 + shift / c.dpr);
                auto paint = [&](Drawn drawn) {
                    QImage image((c.size * c.dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
                    image.setDevicePixelRatio(c.dpr);
                    QPainter p(&image);
                    QLinearGradient underlay(0, 0, c.size.width(), c.size.height());
                    underlay.setColorAt(0, QColor(0xF4F1EA));
                    underlay.setColorAt(1, QColor(0x5B6470));
                    p.fillRect(QRectF(QPointF(), c.size), underlay);
                    p.setRenderHint(QPainter::Antialiasing);
                    p.setPen(colour);
                    if (drawn == kept) {
                        frames.draw(p, QPoint(1, 0), shown, glyph, box);
                    } else if (drawn == directly) {
                        p.setTransform(shown, true);
                        glyph.draw(p, box);
                    }
                    return image;
                };
                const QImage direct = paint(directly);
                const std::string at = std::string(c.name) + ", " + std::to_string(shift) + " px, " +
                                       colour.name().toStdString();
                EXPECT_GT(compare(direct, paint(nothing)).second, 40) << at << ": the glyph shows";
                EXPECT_LE(compare(direct, paint(kept)).first, 1) << at;
            }
        }
        EXPECT_EQ(frames.renders(), 2) << c.name << ": one picture for each colour, whatever the shift";
    }
}
