/*
 * Swaps one child widget for another with a fade and a scale. setFace makes the new face current
 * at once, keeps the old one as the leaving face and starts the animation. Each step gives the new
 * face the amount t and the old one 1 - t, and finish then drops the old face and the remaining
 * effect. There is one leaving face at a time, so another switch, a clear or a hide first
 * completes the running one.
 */
#include "app/screens/face_switcher.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QVariantAnimation>

namespace lumivanta {

namespace {

// Draws its widget at an opacity and a scale about the widget's centre.
class ScaleFadeEffect : public QGraphicsEffect
{
public:
    using QGraphicsEffect::QGraphicsEffect;

    void setAmount(qreal amount)
    {
        _amount = amount;
        update();
    }

protected:
    void draw(QPainter *painter) override
    {
        if (_amount <= 0)
            return;
        QPoint offset;
        const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        // The amount 0 maps to 0.94 and 1 to full size; halfway, 0.94 + 0.06 * 0.5 gives 0.97.
        const qreal scale = FaceSwitcher::edgeScale + (1 - FaceSwitcher::edgeScale) * _amount;
        const QRectF box = sourceBoundingRect(Qt::LogicalCoordinates);
        painter->save();
        painter->setOpacity(painter->opacity() * _amount);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(box.center());
        painter->scale(scale, scale);
        painter->translate(-box.center());
        painter->drawPixmap(offset, picture);
        painter->restore();
    }

private:
    qreal _amount = 1;
};

// Removes a face now and deletes it once control returns to the event loop: the face may hold
// the button whose tap led here.
void discard(QWidget *face)
{
    if (!face)
        return;
    face->hide();
    face->deleteLater();
}

void setAmount(QWidget *face, qreal amount)
{
    if (face)
        if (auto *effect = dynamic_cast<ScaleFadeEffect *>(face->graphicsEffect()))
            effect->setAmount(amount);
}

} // namespace

FaceSwitcher::FaceSwitcher(QWidget *parent) : QWidget(parent), _switch(new QVariantAnimation(this))
{
    _switch->setDuration(switchMs);
    _switch->setStartValue(0.0);
    _switch->setEndValue(1.0);
    connect(_switch, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setProgress(v.toReal()); });
    connect(_switch, &QVariantAnimation::finished, this, &FaceSwitcher::finish);
}

bool FaceSwitcher::isSwitching() const
{
    return _switch->state() == QAbstractAnimation::Running;
}

void FaceSwitcher::setFace(const QString &key, QWidget *face)
{
    // If the current face was deleted elsewhere, its guarded pointer is null and the new widget is
    // installed even under the same key.
    if (key == _key && _face) {
        delete face;
        return;
    }
    if (isSwitching())
        finish();
    _key = key;
    QWidget *previous = _face;
    _face = face;
    face->setParent(this);
    face->setGeometry(rect());
    // With no old face, or while the switcher is not visible, there is nothing to animate, so the
    // new face appears at full strength.
    if (!previous || !isVisible()) {
        discard(previous);
        face->show();
        return;
    }
    _leaving = previous;
    _leaving->setAttribute(Qt::WA_TransparentForMouseEvents);
    _leaving->setGraphicsEffect(new ScaleFadeEffect);
    face->setGraphicsEffect(new ScaleFadeEffect);
    // The new face must be at amount 0 before it is shown, or it could flash at full opacity
    // before the first step.
    setProgress(0);
    face->show();
    face->raise();
    _switch->start();
}

void FaceSwitcher::setProgress(qreal t)
{
    setAmount(_face, t);
    setAmount(_leaving, 1 - t);
}

void FaceSwitcher::finish()
{
    // This cuts short a switch that is still running; after a natural end the animation has
    // already stopped and the call changes nothing.
    _switch->stop();
    discard(_leaving);
    _leaving = nullptr;
    // Setting a null effect deletes the installed one, so a resting face is painted directly
    // again.
    if (_face)
        _face->setGraphicsEffect(nullptr);
}

void FaceSwitcher::clear()
{
    finish();
    discard(_face);
    _face = nullptr;
    _key.clear();
}

void FaceSwitcher::resizeEvent(QResizeEvent *event)
{
    // The faces are in no layout, so both must be resized here, including the one on its way out.
    for (QWidget *w : {_face.data(), _leaving.data()})
        if (w)
            w->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void FaceSwitcher::hideEvent(QHideEvent *event)
{
    if (isSwitching())
        finish();
    QWidget::hideEvent(event);
}

} // namespace lumivanta
