/*
 * Paints two widgets, each driven by one changing value. The icon box has no clock of its own:
 * whoever sets the gesture value moves the glyph, since the transform is worked out from it at
 * paint time. The pill runs its own colour animation and copies each step into the fill that
 * paintEvent uses. Its change to done is one way, because nothing here clears the flag.
 */
#include "app/screens/reminders/reminder_card_parts.h"

#include "app/l10n/app_localizations.h"
#include "app/reminders/reminder_icons.h"
#include "app/utils/lucide_icons.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glyph.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace lumivanta {

namespace {
QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(alpha);
    return c;
}

bool oneOf(const QString &name, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char *n) { return name == QLatin1String(n); });
}
} // namespace

ReminderIconBox::ReminderIconBox(QString iconName, QColor tone, QWidget *parent)
    : QWidget(parent), _iconName(std::move(iconName)), _tone(tone)
{
    setFixedSize(edge, edge);
}

void ReminderIconBox::setGesture(qreal t)
{
    // The comparison is relative, so zero matches only zero: a return to exact rest is stored and
    // painted however small the last value was.
    if (qFuzzyCompare(t, _gesture))
        return;
    _gesture = t;
    update();
}

QTransform ReminderIconBox::gestureTransform(const QString &iconName, qreal t, QPointF centre)
{
    // Gives four humps as t runs from 0 to 1: s is 0 at 0, 0.25, 0.5, 0.75 and 1, so the glyph
    // starts and ends at rest, and it peaks at 0.125, 0.375, 0.625 and 0.875.
    const qreal s = std::abs(std::sin(4 * M_PI * t));
    QTransform transform;
    if (oneOf(iconName, {"eye", "scanEye", "glasses"})) {
        transform.translate(centre.x(), centre.y());
        // The sixth power makes each blink brief: s = 0.7 still leaves about 0.91 of the height,
        // while s = 1 leaves 0.2.
        transform.scale(1, 1 - 0.8 * std::pow(s, 6));
        transform.translate(-centre.x(), -centre.y());
    } else if (oneOf(iconName, {"glassWater", "coffee", "cupSoda", "droplet"})) {
        transform.translate(centre.x(), centre.y());
        transform.rotateRadians(-0.35 * s);
        transform.translate(-centre.x(), -centre.y());
    } else {
        transform.translate(0, -5 * s);
    }
    return transform;
}

void ReminderIconBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(withAlpha(_tone, 0.45), 1));
    painter.setBrush(withAlpha(_tone, 0.16));
    painter.drawRoundedRect(box, 10, 10);
    // Set after the box is drawn, so the glyph moves while the frame stays still.
    painter.setTransform(gestureTransform(_iconName, _gesture, box.center()));
    painter.setFont(LucideIcons::font(iconSize));
    painter.setPen(_tone);
    painter.drawText(box, Qt::AlignCenter, ReminderIcons::of(_iconName));
}

ReminderDoneButton::ReminderDoneButton(QColor tone, std::function<void()> onDone, QWidget *parent)
    : TapTarget(parent), _tone(tone), _fill(withAlpha(tone, 0.12))
{
    setOnTap(std::move(onDone));
    _fillAnimation.setDuration(320);
    _fillAnimation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&_fillAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        _fill = v.value<QColor>();
        update();
    });
}

void ReminderDoneButton::markDone()
{
    if (_done)
        return;
    _done = true;
    setOnTap({});
    _fillAnimation.setStartValue(_fill);
    _fillAnimation.setEndValue(_tone);
    // A hidden button takes the end colour at once, so it is already solid when it is next shown.
    if (isVisible()) {
        _fillAnimation.start();
    } else {
        _fill = _tone;
    }
    update();
}

QSize ReminderDoneButton::sizeHint() const
{
    const QString label = AppLocalizations::of(this).reminderPopupDone();
    const QFontMetrics metrics(currentTheme().textTheme.labelLarge.font());
    // paintEvent relies on the same sums. A 40 px label gives a width of 12 + 14 + 6 + 40 + 14 =
    // 86, and the text box there gets 86 - 26 - 6 - 14 = 40.
    return {padding.left() + iconSize + 6 + metrics.horizontalAdvance(label) + padding.right(),
            padding.top() + std::max(iconSize, metrics.height()) + padding.bottom()};
}

void ReminderDoneButton::changeEvent(QEvent *event)
{
    // Painting reads the label afresh, but the layout keeps the old width until it is told that
    // the hint has changed.
    if (event->type() == QEvent::LanguageChange)
        updateGeometry();
    TapTarget::changeEvent(event);
}

void ReminderDoneButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    pill.addRoundedRect(r, r.height() / 2, r.height() / 2);
    painter.fillPath(pill, _fill);
    if (!_done)
        paintInk(painter, pill, withAlpha(_tone, 0.16));
    const QColor ink = _done ? currentTheme().colors.onPrimary : _tone;
    const QRectF icon(padding.left(), (height() - iconSize) / 2.0, iconSize, iconSize);
    drawGlyph(painter, icon, QStringLiteral("check"), iconSize, ink);
    const QFont font = currentTheme().textTheme.labelLarge.font();
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(icon.right() + 6, 0, width() - icon.right() - 6 - padding.right(), height()),
                     Qt::AlignVCenter | Qt::AlignLeft, AppLocalizations::of(this).reminderPopupDone());
}

} // namespace lumivanta
