#pragma once
// The small views of the timer's side panel: the meter, the strip of day squares, the rhythm
// bar, a legend entry and a row of today's counts.
#include "app/screens/timer/side_panel_model.h"

#include <QWidget>

namespace lumivanta {

class ElidedLabel;

// A thin bar filled to a value (0..1) in a colour over the theme's divider colour.
class Meter : public QWidget
{
    Q_OBJECT
public:
    Meter(qreal value, QColor colour, QWidget *parent = nullptr);
    qreal value() const { return _value; }
    QColor colour() const { return _colour; }
    QSize sizeHint() const override { return QSize(80, height_); }

    static constexpr int height_ = 6;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal _value;
    QColor _colour;
};

// One square per day, oldest at the left, equal widths; each has its tooltip.
class DayStrip : public QWidget
{
    Q_OBJECT
public:
    DayStrip(std::vector<DayCell> cells, QString noDataTip, QWidget *parent = nullptr);
    const std::vector<DayCell> &cells() const { return _cells; }
    // The square of cell i in the widget's coordinates.
    QRectF squareAt(int i) const;
    // The colour square i is drawn in.
    QColor colourAt(int i) const;
    QString toolTipAt(int i) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    static constexpr qreal gap = 4;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<DayCell> _cells;
    QString _noDataTip;
};

// The blocks side by side, widths in proportion to their shares.
class RhythmBar : public QWidget
{
    Q_OBJECT
public:
    explicit RhythmBar(std::vector<RhythmBlock> blocks, QWidget *parent = nullptr);
    const std::vector<RhythmBlock> &blocks() const { return _blocks; }
    // Each block's extent in the widget's coordinates, in order.
    std::vector<QRectF> blockRects() const;
    QSize sizeHint() const override { return QSize(120, 10); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<RhythmBlock> _blocks;
};

// A small rounded square in a colour and a label.
class LegendDot : public QWidget
{
    Q_OBJECT
public:
    LegendDot(QColor colour, const QString &label, QWidget *parent = nullptr);
};

// An icon on a circle of its colour at 12 %, a muted label and a value at the right.
class StatRow : public QWidget
{
    Q_OBJECT
public:
    StatRow(QColor colour, const QString &icon, const QString &label, const QString &value, QWidget *parent = nullptr);
    QString label() const;
    QString value() const;

private:
    ElidedLabel *_label;
    ElidedLabel *_value;
};

} // namespace lumivanta
