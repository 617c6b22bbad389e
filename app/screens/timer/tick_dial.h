#pragma once
// The timer page's dial: 60 ticks around a round face, the ticks already passed in the track
// colour, an optional knob at the current tick, optional rings ("waves") reaching far beyond the
// dial with a label, and the readout in the middle. The 360 × 360 square is fitted into the fit
// area (scaled down, never up); the widget may be larger than that area so that the waves can
// overflow it. A new face can cross-fade from the shown one over 320 ms.
#include "app/screens/timer/timer_display_content.h"
#include "app/screens/timer/timer_readout.h"
#include "app/utils/app_color.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <optional>

namespace lumivanta {

class Tween;

struct DialFace
{
    double progress = 0; // used clamped to 0..1
    QColor accent;
    bool active = false;
    bool showKnob = false;
    bool showWaves = false;
    std::optional<QString> wavesLabel;
    std::optional<QColor> wavesLabelColour; // the accent when absent
    TimerReadout readout;

    bool operator==(const DialFace &) const = default;
    static DialFace of(const TimerDisplayContent &content);
};

class TickDial : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal side = 360;
    static constexpr qreal faceInset = 28;
    static constexpr int ticks = 60;
    static constexpr qreal radius = side / 2 - 2; // R
    static constexpr std::array<qreal, 6> ringDiameters{440, 520, 610, 710, 820, 940};
    static constexpr qreal wavesLabelRadius = 260;
    static constexpr qreal wavesLabelAngle = -48; // degrees clockwise from twelve o'clock
    static constexpr int crossFadeMs = 320;

    explicit TickDial(QWidget *parent = nullptr);

    const DialFace &face() const { return _face; }
    // Shows the face in place.
    void setFace(const DialFace &face);
    // Shows the face, cross-fading from the one shown (at once while hidden).
    void crossFadeTo(const DialFace &face);
    bool isCrossFading() const;

    // Where the square is fitted and centred, in the widget's coordinates; the whole widget
    // until set.
    void setFitArea(const QRectF &area);
    qreal dialScale() const;
    // The square as drawn, in the widget's coordinates.
    QRectF dialRect() const;

    // The ticks passed: round(60 × progress), progress clamped to 0..1.
    static int passedTicks(double progress);
    // Colour of tick i of the face; `track` for ticks passed or on an inactive dial.
    static QColor tickColour(int i, const DialFace &face, const QColor &track);
    // The track colour of the current theme.
    static QColor trackColour();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // What the ring picture was painted for.
    struct RingKey
    {
        DialFace face; // without progress and readout
        int passedTicks = 0;
        QSize size;
        qreal dpr = 0;
        QRectF square;
        Brightness brightness = Brightness::light;
        bool operator==(const RingKey &) const = default;
    };

    // Makes `face` the shown one, its readout laid out.
    void adopt(const DialFace &face);
    // Maps the painter onto the 360 × 360 square.
    void toSquare(QPainter &painter) const;
    // The shown face: ring and readout.
    void paintFace(QPainter &painter) const;
    // Everything but the readout: waves, face, ticks, knob.
    void paintRing(QPainter &painter, const DialFace &face) const;
    void paintMiddle(QPainter &painter) const;
    // The ring of the shown face, painted again only when it changes.
    const QImage &ringPicture() const;
    void relayout();
    QImage renderFace() const;
    // What a cross-fade shows now, as one picture.
    QImage composite() const;
    void paintCrossFade(QPainter &painter, const QImage &incoming) const;
    // Where the readout lies, in the widget's coordinates.
    QRect readoutArea() const;
    // Where the ticks and the knob lie, in the widget's coordinates.
    QRect ringArea() const;

    DialFace _face;
    std::optional<QRectF> _fitArea;
    Tween *_fade;
    QImage _previous;
    mutable QImage _ring;
    mutable RingKey _ringKey;
    ReadoutLayout _layout; // of the shown readout
};

} // namespace lumivanta
