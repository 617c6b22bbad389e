// The tick dial: which ticks are passed, their colours, where the knob sits, and the fit.
#include "app/screens/timer/tick_dial.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {

// The accent is the light one whatever theme a test applies, so tick colours are compared with
// f.accent and not with the theme.
DialFace face(double progress, bool active = true, bool knob = true)
{
    DialFace f;
    f.progress = progress;
    f.accent = AppColor::tideOn(Brightness::light);
    f.active = active;
    f.showKnob = knob;
    return f;
}

// Tick colours of a face, as "a" (accent), "m" (accent at 0.72) and "t" (track).
QString ticks(const DialFace &f)
{
    // Taken after the test has applied its theme. The track is compared first, and a colour that
    // is neither the track nor the full accent counts as "m".
    const QColor track = TickDial::trackColour();
    QString out;
    for (int i = 0; i < TickDial::ticks; ++i) {
        const QColor c = TickDial::tickColour(i, f, track);
        out += c == track ? QLatin1Char('t') : c == f.accent ? QLatin1Char('a') : QLatin1Char('m');
    }
    return out;
}

// The expected ring: the first `passed` ticks are track, and of the rest every fifth, counted from
// twelve o'clock, has the full accent. pattern(30) has its first "a" at tick 30.
QString pattern(int passed)
{
    QString out;
    for (int i = 0; i < TickDial::ticks; ++i)
        out += i < passed ? QLatin1Char('t') : i % 5 == 0 ? QLatin1Char('a') : QLatin1Char('m');
    return out;
}

// The regions a widget is asked to paint.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The regions add up until a test resets them, so several paints after one change count
        // together.
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Lets the event go on to the widget, which still paints as usual.
        return false;
    }
};

} // namespace

// The number of passed ticks is progress times 60, rounded and held between 0 and 60. 0.991 gives
// 59.46 and so 59, while 0.992 gives 59.52 and so 60.
TEST(TickDial, ticks_before_the_progress_take_the_track_colour)
{
    applyTheme(*qApp, AppTheme::lightTheme());
    EXPECT_EQ(ticks(face(0.0)), pattern(0)) << "1500 of 1500 s left: every tick in the accent";
    EXPECT_EQ(ticks(face(0.5)), pattern(30));
    EXPECT_EQ(ticks(face(-0.08)), pattern(0)) << "more left than planned counts as none gone";
    EXPECT_EQ(ticks(face(1.7)), pattern(60));
    EXPECT_EQ(ticks(face(0.5, false)), QString(60, QLatin1Char('t'))) << "an inactive dial is all track";
    EXPECT_EQ(TickDial::passedTicks(0.991), 59) << "rounded";
    EXPECT_EQ(TickDial::passedTicks(0.992), 60);
}

TEST(TickDial, the_knob_sits_at_the_first_tick_not_passed)
{
    applyTheme(*qApp, AppTheme::darkTheme());
    TickDial dial;
    // At this size the dial is drawn at scale 1 and fills the widget, so its constants can be used
    // as pixel distances.
    dial.resize(360, 360);
    dial.show();
    const QPointF centre(180, 180);
    const qreal r = TickDial::radius - 10;
    // Degrees run clockwise from twelve o'clock and y grows downwards, hence sine for x and minus
    // cosine for y. 180 degrees gives a point straight below the centre. The grabbed image is in
    // device pixels, so the point is multiplied by the pixel ratio.
    const auto knobAt = [&](qreal degrees) {
        const QImage shot = dial.grab().toImage();
        const qreal a = qDegreesToRadians(degrees);
        return shot.pixelColor((centre + QPointF(r * std::sin(a), -r * std::cos(a))).toPoint() * shot.devicePixelRatio());
    };
    dial.setFace(face(0.0));
    EXPECT_EQ(knobAt(0), QColor(Qt::white)) << "twelve o'clock";
    dial.setFace(face(0.5));
    EXPECT_EQ(knobAt(180), QColor(Qt::white)) << "six o'clock";
    EXPECT_NE(knobAt(0), QColor(Qt::white));
    dial.setFace(face(0.5, true, false));
    EXPECT_NE(knobAt(180), QColor(Qt::white)) << "no knob";
    dial.setFace(face(0.5, false, true));
    EXPECT_NE(knobAt(180), QColor(Qt::white)) << "no knob on an inactive dial";
}

// The dial is centred in the area it may use: (600 - 360) / 2 = 120 and (900 - 360) / 2 = 270. In
// the area 240 high it shrinks to 240 and starts at x = (600 - 240) / 2 = 180.
TEST(TickDial, the_square_is_scaled_down_to_fit_and_never_up)
{
    TickDial dial;
    dial.resize(600, 900);
    EXPECT_EQ(dial.dialRect(), QRectF(120, 270, 360, 360));
    dial.setFitArea(QRectF(0, 100, 600, 240));
    EXPECT_DOUBLE_EQ(dial.dialScale(), 240.0 / 360.0);
    EXPECT_EQ(dial.dialRect(), QRectF(180, 100, 240, 240));
}

TEST(TickDial, a_new_second_repaints_the_readout_and_a_new_tick_the_ring)
{
    applyTheme(*qApp, AppTheme::lightTheme());
    TickDial dial;
    dial.resize(600, 600);
    DialFace f = face(0.5);
    f.showWaves = true;
    f.readout.main = QStringLiteral("12:30");
    f.readout.caption = QStringLiteral("Break at 10:15");
    dial.setFace(f);
    dial.show();
    // A window that is not exposed gets no paint events, and the recorder would stay empty.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dial));
    const QImage before = dial.grab().toImage();
    PaintRecorder recorder(&dial);
    const QRect square = dial.dialRect().toAlignedRect();
    // setFace() only schedules a repaint, so the wait lets it arrive before the region is read.
    // The lambda holds f by reference and therefore also sends changes made to f outside it.
    const auto repaint = [&](double progress, const QString &main) {
        recorder.painted = QRegion();
        f.progress = progress;
        f.readout.main = main;
        dial.setFace(f);
        QTest::qWait(50);
        return recorder.painted.boundingRect();
    };

    // 30.4 ticks still round to 30, so the ring stays the same and just the text is new.
    const QRect second = repaint(0.5 + 0.4 / 60, QStringLiteral("12:29"));
    EXPECT_FALSE(second.isEmpty());
    const QPointF centre = dial.dialRect().center();
    // If the four corners lie inside the circle, the whole rectangle does.
    for (const QPoint corner : {second.topLeft(), second.topRight(), second.bottomLeft(), second.bottomRight()})
        EXPECT_LT(QLineF(centre, corner).length(), TickDial::side / 2 - TickDial::faceInset) << "within the face";

    // 30.6 ticks round to 31, so one more tick is passed and the knob moves.
    const QRect tick = repaint(0.5 + 0.6 / 60, QStringLiteral("12:28"));
    EXPECT_TRUE(tick.contains(square.adjusted(1, 1, -1, -1))) << "the ticks and the knob";
    EXPECT_TRUE(square.adjusted(-4, -4, 4, 4).contains(tick)) << "not the waves";

    // Switching the waves off must also clear what they had painted outside the square, so the
    // whole widget is repainted.
    f.showWaves = false;
    EXPECT_EQ(repaint(0.5, QStringLiteral("12:30")), dial.rect());
    f.showWaves = true;
    dial.setFace(f);
    EXPECT_EQ(dial.grab().toImage(), before) << "a face shown again looks as it did";
}

TEST(TimerReadout, the_main_text_is_scaled_down_to_the_readout_width_never_up)
{
    applyTheme(*qApp, AppTheme::lightTheme());
    TimerReadout r;
    r.main = QStringLiteral("12:30");
    const ReadoutLayout narrow = layoutReadout(r);
    EXPECT_EQ(narrow.mainScale, 1.0);
    EXPECT_LT(narrow.main.width(), TimerReadoutStyle::width);
    r.main = QStringLiteral("1234:56:78:90");
    // The narrow layout is passed in with a new text: its scale of 1.0 must not be carried over.
    // main.width() is the width before scaling, so the product is what ends up on the screen.
    const ReadoutLayout wide = layoutReadout(r, narrow);
    EXPECT_LT(wide.mainScale, 1.0);
    EXPECT_NEAR(wide.main.width() * wide.mainScale, TimerReadoutStyle::width, 0.01);
    EXPECT_NEAR(wide.mainHeight, narrow.mainHeight * wide.mainScale, 0.01) << "the row shrinks with the text";
}
