#pragma once
// The display's header: a glowing dot and the title in the state's colour (the dot fades to a new
// colour over 320 ms), and at the right end an optional subtitle with tabular figures.
#include <QColor>
#include <QWidget>
#include <optional>

namespace lumivanta {

class Tween;

class TimerHeader : public QWidget
{
    Q_OBJECT
public:
    explicit TimerHeader(QWidget *parent = nullptr);

    void set(const QString &title, const QColor &colour, const std::optional<QString> &subtitle);

    QString title() const { return _title; }
    QColor colour() const { return _colour; }
    std::optional<QString> subtitle() const { return _subtitle; }
    QColor shownDotColour() const;

    static constexpr qreal dotSize = 8;
    static constexpr qreal glow = 6;
    static constexpr qreal gap = 10;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _title;
    QColor _colour;
    std::optional<QString> _subtitle;
    Tween *_dot;
};

} // namespace lumivanta
