#include "app/screens/countdown_ring.h"

#include "app/l10n/app_localizations.h"
#include "app/screens/rolling_text.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/elided_label.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

namespace lumivanta {

namespace {

QFont timeFont()
{
    TextStyle style = currentTheme().textTheme.displayLarge;
    style.pixelSize = CountdownRing::timePixelSize;
    style.weight = 300;
    style.letterSpacing = 0;
    return style.tabularFont();
}

} // namespace

CountdownRing::CountdownRing(QWidget *parent)
    : QWidget(parent), _time(new RollingText), _caption(new ElidedLabel(&TextTheme::bodyMedium))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _time->setTextFont(timeFont());
    _caption->setColourRole(&ColorScheme::onSurfaceVariant);
    _caption->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(_time);
    column->addWidget(_caption);
    column->addStretch(1);
    retranslate();
}

void CountdownRing::setTimeText(const QString &text)
{
    _time->setText(text);
}

void CountdownRing::setProgress(qreal progress)
{
    if (progress == _progress)
        return;
    _progress = progress;
    update();
}

qreal CountdownRing::sweepDegrees() const
{
    return std::clamp(_progress, 0.0, 1.0) * 360;
}

QSize CountdownRing::sizeHint() const
{
    return QSize(qCeil(circleDiameter), qCeil(circleDiameter));
}

void CountdownRing::retranslate()
{
    _caption->setText(AppLocalizations::of(this).breakRemaining());
}

void CountdownRing::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        _time->setTextFont(timeFont());
    QWidget::changeEvent(event);
}

CountdownRing::RingKey CountdownRing::ringKey() const
{
    return {size(), devicePixelRatioF(), AppColor::balmOn(currentTheme().brightness).rgba(), sweepDegrees()};
}

QImage CountdownRing::renderRing() const
{
    const qreal dpr = devicePixelRatioF();
    QImage picture((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    const QColor balm = AppColor::balmOn(currentTheme().brightness);
    const QPointF centre = QRectF(rect()).center();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(balm, 0.12));
    p.drawEllipse(centre, circleDiameter / 2, circleDiameter / 2);

    // The stroke is centred on the ring's outline, so the ring keeps its 260 diameter.
    const qreal r = (ringDiameter - strokeWidth) / 2;
    const QRectF ring(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withOpacity(balm, 0.2), strokeWidth));
    p.drawEllipse(ring);
    const qreal sweep = sweepDegrees();
    if (sweep > 0) {
        p.setPen(QPen(balm, strokeWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt counts angles anticlockwise from three o'clock, in 1/16 degree.
        p.drawArc(ring, 90 * 16, -qRound(sweep * 16));
    }
    return picture;
}

void CountdownRing::paintEvent(QPaintEvent *event)
{
    const RingKey key = ringKey();
    if (_picture.isNull() || key != _pictured) {
        _picture = renderRing();
        _pictured = key;
    }
    QPainter p(this);
    const QRect dirty = event->rect();
    p.drawImage(dirty, _picture, QRectF(QPointF(dirty.topLeft()) * key.dpr, QSizeF(dirty.size()) * key.dpr));
}

void CountdownRing::hideEvent(QHideEvent *event)
{
    _picture = QImage();
    QWidget::hideEvent(event);
}

} // namespace lumivanta
