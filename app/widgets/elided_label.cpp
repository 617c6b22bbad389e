/*
 * Draws a text in a theme style, shortened to one line or wrapped to a set number of lines. The
 * setters only store overrides and ask for a new layout or repaint; style, font and colour are
 * worked out from the current theme whenever the label is measured or painted. Measuring and
 * painting share textFont() and, for several lines, wrapText(), so the reserved height matches the
 * lines drawn.
 */
#include "app/widgets/elided_label.h"

#include "app/utils/theme_style.h"
#include "app/widgets/text_lines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace lumivanta {

ElidedLabel::ElidedLabel(StyleRole style, QWidget *parent) : QWidget(parent), _style(style)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString &text)
{
    // An unchanged text costs neither a layout pass nor a repaint, which suits callers that set it
    // repeatedly.
    if (text == _text)
        return;
    _text = text;
    fitHeight();
    updateGeometry();
    update();
}

void ElidedLabel::setStyleRole(StyleRole style)
{
    _style = style;
    updateGeometry();
    update();
}

void ElidedLabel::setColourRole(ColourRole role)
{
    _colourRole = role;
    update();
}

void ElidedLabel::setColour(std::optional<QColor> colour)
{
    _colour = colour;
    update();
}

void ElidedLabel::setWeight(int cssWeight)
{
    _weight = cssWeight;
    updateGeometry();
    update();
}

void ElidedLabel::setLetterSpacing(qreal spacing)
{
    _letterSpacing = spacing;
    updateGeometry();
    update();
}

void ElidedLabel::setOpacity(qreal opacity)
{
    if (opacity == _opacity)
        return;
    _opacity = opacity;
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment)
{
    _alignment = alignment;
    update();
}

void ElidedLabel::setTabular(bool tabular)
{
    _tabular = tabular;
    updateGeometry();
    update();
}

TextStyle ElidedLabel::style() const
{
    // _style is a pointer to a member of the text theme, so the label stores which style to use
    // and not a copy of it.
    TextStyle s = currentTheme().textTheme.*_style;
    if (_weight)
        s.weight = *_weight;
    if (_letterSpacing)
        s.letterSpacing = *_letterSpacing;
    return s;
}

QFont ElidedLabel::textFont() const
{
    return _tabular ? style().tabularFont() : style().font();
}

QColor ElidedLabel::textColour() const
{
    // A colour role wins over a colour from setColour(); the style's own colour is the last
    // resort.
    if (_colourRole)
        return currentTheme().colors.*_colourRole;
    return _colour.value_or(style().color);
}

void ElidedLabel::setMaxLines(int lines)
{
    _maxLines = std::max(1, lines);
    QSizePolicy policy = sizePolicy();
    // Layouts ask for heightForWidth() only when the policy says so, and one line has the same
    // height at any width.
    policy.setHeightForWidth(_maxLines > 1);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

QString ElidedLabel::shownText() const
{
    if (_maxLines == 1)
        return QFontMetricsF(textFont()).elidedText(_text, Qt::ElideRight, width());
    return wrapText(_text, textFont(), width(), _maxLines).lines.join(QLatin1Char('\n'));
}

bool ElidedLabel::isElided() const
{
    // The half pixel absorbs rounding, so a text that just fits is not reported as elided.
    if (_maxLines == 1)
        return QFontMetricsF(textFont()).horizontalAdvance(_text) > width() + 0.5;
    return wrapText(_text, textFont(), width(), _maxLines).elided;
}

int ElidedLabel::heightForWidth(int width) const
{
    // Takes the larger of the font's height and the style's line spacing: three lines at 20 px
    // give 60.
    const qreal line = std::max(QFontMetricsF(textFont()).height(), style().lineSpacing());
    return qCeil(wrapText(_text, textFont(), width, _maxLines).lines.size() * line);
}

// Describes the whole text on a single line, even when several are allowed.
QSize ElidedLabel::sizeHint() const
{
    const TextStyle s = style();
    const QFontMetricsF fm(textFont());
    return QSize(qCeil(fm.horizontalAdvance(_text)), qCeil(std::max(fm.height(), s.lineSpacing())));
}

QSize ElidedLabel::minimumSizeHint() const
{
    // A minimum width of 0 lets a layout narrow the label below its text, which is when eliding
    // sets in.
    return QSize(0, sizeHint().height());
}

// Reserves the wrapped height as a minimum, again on each resize because the width decides the
// number of lines. Before the label has a width there is nothing to wrap to.
void ElidedLabel::fitHeight()
{
    if (_maxLines > 1 && width() > 0)
        setMinimumHeight(heightForWidth(width()));
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitHeight();
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setOpacity(_opacity);
    p.setFont(textFont());
    p.setPen(textColour());
    // The single-line flag is left out for wrapped text, since it would make the painter ignore
    // the line breaks shownText() puts in.
    p.drawText(rect(), int(_alignment) | (_maxLines == 1 ? Qt::TextSingleLine : 0), shownText());
}

} // namespace lumivanta
