/*
 * Draws the onboarding's bottom row: a back button, page dots and a next button on a glass panel.
 * OnboardingBottomBar::showPage hands texts, colours and the page number to the three widgets,
 * then has BarRow place them again by their new size hints. BarRow sets the geometry itself, which
 * keeps the dots in the middle whatever the buttons' widths. Each dot has a width tween and a
 * colour tween, whose current values are read at every paint.
 */
#include "app/screens/onboarding/onboarding_bottom_bar.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/corner_radii.h"
#include "app/widgets/tween.h"

#include <QFontMetrics>
#include <QtMath>
#include <QPainter>
#include <QPainterPath>

namespace lumivanta {

namespace {
constexpr QMargins kFilledPadding{22, 10, 22, 10};
constexpr QMargins kPlainPadding{12, 10, 12, 10};

// Read from the theme on each call, so measuring and painting use the same current font.
QFont barFont()
{
    QFont font = currentTheme().textTheme.labelLarge.font();
    font.setWeight(QFont::DemiBold);
    return font;
}
} // namespace

// --- button ---

BarButton::BarButton(bool filled, std::function<void()> onTap, QWidget *parent) : TapTarget(parent), _filled(filled)
{
    setOnTap(std::move(onTap));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void BarButton::setText(const QString &text)
{
    if (text == _text)
        return;
    _text = text;
    // The size hint depends on the text, so the parent has to be told; setColour gets by with a
    // repaint.
    updateGeometry();
    update();
}

void BarButton::setColour(const QColor &colour)
{
    if (colour == _colour)
        return;
    _colour = colour;
    update();
}

QSize BarButton::sizeHint() const
{
    const QFontMetricsF metrics(barFont());
    const QMargins padding = _filled ? kFilledPadding : kPlainPadding;
    // The 2 px are slack over the rounded-up advance, as paintEvent elides by the integer
    // QFontMetrics. An advance of 50.3 makes a filled button 51 + 2 + 44 = 97 px wide, which
    // leaves 53 px for the label.
    return {qCeil(metrics.horizontalAdvance(_text)) + 2 + padding.left() + padding.right(),
            qCeil(metrics.height()) + padding.top() + padding.bottom()};
}

QSize BarButton::minimumSizeHint() const
{
    const QMargins padding = _filled ? kFilledPadding : kPlainPadding;
    return {padding.left() + padding.right() + QFontMetrics(barFont()).averageCharWidth() * 3, sizeHint().height()};
}

void BarButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    const QPainterPath shape = roundedPath(box, CornerRadii::all(pillRadius));
    if (_filled)
        p.fillPath(shape, _colour);
    // Painted after the fill and before the label, so the ink lies over the one and under the
    // other.
    paintInk(p, shape, _filled ? QColor(Qt::white) : _colour);
    const QMargins padding = _filled ? kFilledPadding : kPlainPadding;
    const QRect content = rect().marginsRemoved(padding);
    const QFont font = barFont();
    p.setFont(font);
    p.setPen(_filled ? QColor(Qt::white) : _colour);
    const QString shown = QFontMetrics(font).elidedText(_text, Qt::ElideRight, content.width());
    p.drawText(content, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

// --- dots ---

PageDots::PageDots(int count, QWidget *parent) : QWidget(parent)
{
    for (int i = 0; i < count; ++i) {
        _widths.append(new Tween(this, ambientFadeMs, QEasingCurve::OutCubic, qreal(dotSize)));
        _colours.append(new Tween(this, ambientFadeMs, QEasingCurve::OutCubic, QColor()));
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    retarget();
}

void PageDots::setCurrent(int index)
{
    if (index == _current)
        return;
    _current = index;
    retarget();
}

void PageDots::setColour(const QColor &colour)
{
    if (colour == _colour)
        return;
    const bool first = !_colour.isValid();
    _colour = colour;
    retarget();
    if (first) // no fade in from nothing
        for (Tween *tween : _colours)
            tween->jumpTo(tween->target());
}

qreal PageDots::dotWidth(int index) const { return _widths[index]->toReal(); }

QColor PageDots::dotColour(int index) const { return _colours[index]->toColor(); }

// Sets the targets of all dots from _current and _colour; an index outside the row leaves each dot
// at dotSize and otherOpacity.
void PageDots::retarget()
{
    for (int i = 0; i < _widths.size(); ++i) {
        const bool current = i == _current;
        _widths[i]->setTarget(qreal(current ? currentWidth : dotSize));
        _colours[i]->setTarget(current ? _colour : withOpacity(_colour, otherOpacity));
    }
}

QSize PageDots::sizeHint() const
{
    // One wide dot and the rest small, whichever is current: three dots take currentWidth + 2 *
    // dotSize + 2 * gap, so the hint does not change with the page.
    const int count = int(_widths.size());
    return {currentWidth + (count - 1) * dotSize + (count - 1) * gap, dotSize};
}

void PageDots::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Summed from the widths of the moment, so the dots stay centred while they grow and shrink.
    qreal total = gap * (_widths.size() - 1);
    for (int i = 0; i < _widths.size(); ++i)
        total += dotWidth(i);
    qreal x = (width() - total) / 2;
    const qreal y = (height() - dotSize) / 2.0;
    for (int i = 0; i < _widths.size(); ++i) {
        const QRectF dot(x, y, dotWidth(i), dotSize);
        p.fillPath(roundedPath(dot, CornerRadii::all(dotSize / 2.0)), dotColour(i));
        x += dotWidth(i) + gap;
    }
}

// --- bar ---

// Back at the left, the dots in the middle of the whole row, the next button at the right.
class BarRow : public QWidget
{
public:
    BarRow(QWidget *left, QWidget *centre, QWidget *right) : _left(left), _centre(centre), _right(right)
    {
        for (QWidget *w : {left, centre, right})
            w->setParent(this);
    }

    QSize sizeHint() const override
    {
        const int h = std::max({_left->sizeHint().height(), _centre->sizeHint().height(), _right->sizeHint().height()});
        return {_left->sizeHint().width() + _centre->sizeHint().width() + _right->sizeHint().width() + 24, h};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

    // Each button gets at most the space beside the dots less 12 px. In a row 300 px wide with 60
    // px of dots, dotsLeft is 120 and side 108: a button asking for 80 keeps it, one asking for
    // 130 is cut to 108 and elides its label. If the dots outgrow the row, side is 0 and the
    // buttons get no width.
    void place()
    {
        const QSize dots = _centre->sizeHint();
        const int dotsLeft = (width() - dots.width()) / 2;
        _centre->setGeometry(dotsLeft, (height() - dots.height()) / 2, dots.width(), dots.height());
        // Each button keeps 12 px from the dots, cut when the row is narrow.
        const int side = std::max(0, dotsLeft - 12);
        const QSize left = _left->sizeHint().boundedTo(QSize(side, height()));
        const QSize right = _right->sizeHint().boundedTo(QSize(side, height()));
        _left->setGeometry(0, (height() - left.height()) / 2, left.width(), left.height());
        _right->setGeometry(width() - right.width(), (height() - right.height()) / 2, right.width(), right.height());
    }

protected:
    void resizeEvent(QResizeEvent *) override { place(); }

private:
    QWidget *_left, *_centre, *_right;
};

OnboardingBottomBar::OnboardingBottomBar(int pageCount, std::function<void()> onBack, std::function<void()> onNext,
                                         QWidget *parent)
    : GlassPanel(GlassLevel::chrome, parent),
      _back(new BarButton(false, std::move(onBack))),
      _dots(new PageDots(pageCount)),
      _next(new BarButton(true, std::move(onNext)))
{
    setBorderRadius(CornerRadii::all(0));
    setShowBorder(false);
    setPadding(QMargins(20, 12, 20, 12));
    _row = new BarRow(_back, _dots, _next);
    setChild(_row);
}

void OnboardingBottomBar::showPage(int page, const QString &back, const QString &next, const QColor &colour,
                               const QColor &backColour)
{
    // On the first page the button is only hidden; the dots are centred on the row's full width
    // and do not move.
    _back->setVisible(page > 0);
    _back->setText(back);
    _back->setColour(backColour);
    _dots->setColour(colour);
    _dots->setCurrent(page);
    _next->setText(next);
    _next->setColour(colour);
    _row->updateGeometry();
    // Otherwise place() runs only on a resize, and new texts change the buttons' hints without
    // one. It comes last because it reads those hints.
    _row->place();
}

} // namespace lumivanta
