#pragma once
// The break's countdown: a circle tinted green, a progress ring over it that is full at the start
// of a break and empty at its end, and in its centre the time with rolling digits above
// "remaining".
#include "app/screens/underlay_cache.h"

#include <QImage>
#include <QWidget>

namespace lumivanta {

class ElidedLabel;
class RollingText;

class CountdownRing : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal circleDiameter = 280;
    static constexpr qreal ringDiameter = 260;
    static constexpr qreal strokeWidth = 8;
    static constexpr int timePixelSize = 48;
    // The arc is drawn through a corner every this many degrees.
    static constexpr qreal arcStepDegrees = 1;

    explicit CountdownRing(QWidget *parent = nullptr);

    void setTimeText(const QString &text);
    // The fraction still to go, drawn clamped to 0..1.
    void setProgress(qreal progress);
    qreal progress() const { return _progress; }

    RollingText *time() const { return _time; }
    ElidedLabel *caption() const { return _caption; }
    // The ring's arc in degrees, clockwise from the top.
    qreal sweepDegrees() const;

    QSize sizeHint() const override;
    const UnderlayCache &underlay() const { return _underlay; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void retranslate();
    // The circle and the ring are kept as a picture: the widget also repaints under each frame of
    // the rolling digits. When only the arc moves, the picture is drawn again only where it
    // changed (device pixels of `part`).
    void renderRing(const QRect &part);
    // The point of the ring's outline at an angle clockwise from the top.
    QPointF arcPoint(qreal degrees) const;
    // The part of the widget that the arc touches between the two sweeps, its ends included.
    QRectF arcChange(qreal fromDegrees, qreal toDegrees) const;

    struct Looks
    {
        QSize size;
        qreal dpr = 0;
        QRgb colour = 0;
        bool operator==(const Looks &) const = default;
    };
    Looks looks() const;

    qreal _progress = 0;
    QImage _picture;
    Looks _pictured;
    qreal _pictureSweep = 0;
    RollingText *_time;
    ElidedLabel *_caption;
    // While shown, the arc's moves and the digits' rolls paint over a picture of what lies
    // behind instead of repainting the glass.
    UnderlayCache _underlay{this};
};

} // namespace lumivanta
