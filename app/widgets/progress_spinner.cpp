/*
 * Repaints an arc from an endless 0 to 360 animation that starts on the show event and stops on
 * the hide event, so a hidden spinner asks for no repaints.
 */
#include "app/widgets/progress_spinner.h"

#include "app/utils/theme_style.h"

#include <QPainter>
#include <QVariantAnimation>

namespace lumivanta {

ProgressSpinner::ProgressSpinner(int diameter, QWidget *parent)
    : QWidget(parent), _diameter(diameter), _turn(new QVariantAnimation(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _turn->setStartValue(0.0);
    _turn->setEndValue(360.0);
    _turn->setDuration(1000);
    // -1 loops until stop(); 360 and 0 draw the same arc, so the wrap after 1000 ms does not jump.
    _turn->setLoopCount(-1);
    connect(_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

bool ProgressSpinner::isTurning() const { return _turn->state() == QAbstractAnimation::Running; }

QSize ProgressSpinner::sizeHint() const { return QSize(_diameter, _diameter); }

void ProgressSpinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _turn->start();
}

void ProgressSpinner::hideEvent(QHideEvent *event)
{
    _turn->stop();
    QWidget::hideEvent(event);
}

void ProgressSpinner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = 3;
    // The inset keeps the pen, which reaches 1.5 px beyond the circle, inside the widget.
    const QRectF box = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    const qreal edge = std::min(box.width(), box.height());
    const QRectF circle(box.center().x() - edge / 2, box.center().y() - edge / 2, edge, edge);
    QPen pen(currentTheme().colors.primary, stroke, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    const qreal angle = _turn->currentValue().toReal();
    // drawArc() takes sixteenths of a degree, counter-clockwise, so the negated angle turns the
    // arc clockwise: at 90 it starts at -1440.
    p.drawArc(circle, int(-angle * 16), 270 * 16);
}

} // namespace lumivanta
