/*
 * Wraps text with QTextLayout and paints the resulting lines one by one. lines() serves height,
 * painting and the check for cut text, and it is worked out again at each call, so the three agree
 * for the same width. Setters that affect measuring also call updateGeometry(); those for colour
 * and alignment only repaint.
 */
#include "app/screens/paragraph_text.h"

#include "app/utils/theme_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtMath>

namespace lumivanta {

ParagraphText::ParagraphText(ElidedLabel::StyleRole style, QWidget *parent) : QWidget(parent), _style(style)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes layouts ask heightForWidth(), so a narrower column gives the text more height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ParagraphText::setText(const QString &text)
{
    if (text == _text)
        return;
    _text = text;
    updateGeometry();
    update();
}

void ParagraphText::setColour(ThemeColour colour)
{
    _colour = std::move(colour);
    update();
}

void ParagraphText::setWeight(int cssWeight)
{
    _weight = cssWeight;
    updateGeometry();
    update();
}

void ParagraphText::setMaxLines(int lines)
{
    _maxLines = lines;
    updateGeometry();
    update();
}

void ParagraphText::setAlignment(Qt::Alignment alignment)
{
    _alignment = alignment;
    update();
}

TextStyle ParagraphText::style() const
{
    // Picks one style of the theme through a member pointer and copies it, so the weight override
    // below does not alter the theme.
    TextStyle s = currentTheme().textTheme.*_style;
    if (_weight)
        s.weight = *_weight;
    return s;
}

QFont ParagraphText::textFont() const
{
    return style().font();
}

QColor ParagraphText::textColour() const
{
    return _colour ? _colour(currentTheme()) : style().color;
}

qreal ParagraphText::lineHeight() const
{
    // Takes the taller of the two, so a style with tight spacing does not make lines overlap.
    return std::max(style().lineSpacing(), QFontMetricsF(textFont()).height());
}

QStringList ParagraphText::lines(int width) const
{
    QString text = _text;
    // QTextLayout breaks at a line separator but not at "\n". The swap is one character for one,
    // so positions stay the same.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, textFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList out;
    const QFontMetricsF fm(textFont());
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With a limit of 2, this is true once one line has been stored. A limit of 0 never makes
        // it true.
        const bool last = _maxLines > 0 && out.size() == _maxLines - 1;
        if (last) {
            // The rest of the text on one line, cut to fit.
            QString rest = text.mid(line.textStart());
            const bool more = line.textStart() + line.textLength() < text.size();
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            rest = rest.trimmed();
            QString shown = fm.elidedText(rest, Qt::ElideRight, width);
            // Example with a limit of 1: "One\nTwo" becomes "One Two", which may fit uncut and
            // would hide the line break. In that case only this line's own text is used, with an
            // ellipsis added: "One…".
            if (more && shown == rest) // the rest fits only because a line break was dropped
                shown = fm.elidedText(text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed()
                                          + QChar(0x2026),
                                      Qt::ElideRight, width);
            out << shown;
            break;
        }
        out << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
    }
    layout.endLayout();
    return out;
}

bool ParagraphText::isElided() const
{
    // Wrapping and trimming drop spaces and line breaks, so whitespace is removed from both sides
    // before comparing. What still differs is missing text or an added ellipsis.
    const auto letters = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
    return letters(lines(width()).join(QString())) != letters(_text);
}

int ParagraphText::heightForWidth(int width) const
{
    return qCeil(lines(width).size() * lineHeight());
}

QSize ParagraphText::sizeHint() const
{
    const QFontMetricsF fm(textFont());
    int widest = 0;
    // The preferred width is that of the longest paragraph left unwrapped; the height then follows
    // from wrapping at that width.
    for (const QString &l : _text.split(QLatin1Char('\n')))
        widest = std::max(widest, qCeil(fm.horizontalAdvance(l)));
    return QSize(widest, heightForWidth(widest));
}

QSize ParagraphText::minimumSizeHint() const
{
    // Width 0 lets a layout narrow the text freely, since lines() may break inside a word; one
    // line of height is kept.
    return QSize(0, qCeil(lineHeight()));
}

void ParagraphText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(textFont());
    p.setPen(textColour());
    const qreal h = lineHeight();
    qreal y = 0;
    for (const QString &line : lines(width())) {
        // Each line has been fitted already, so TextSingleLine keeps drawText() from breaking it
        // again. The text is centred within its line height.
        p.drawText(QRectF(0, y, width(), h), int(_alignment | Qt::AlignVCenter) | Qt::TextSingleLine, line);
        y += h;
    }
}

} // namespace lumivanta
