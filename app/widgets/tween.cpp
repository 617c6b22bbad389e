/*
 * Moves one value towards a target and repaints the owner widget on the way. Fades run only while
 * the owner is visible: on a hidden owner setTarget() jumps, and the event filter completes a
 * running fade when the owner is hidden. Listeners get changed() either way.
 */
#include "app/widgets/tween.h"

#include <QEvent>
#include <QVariantAnimation>
#include <QWidget>

namespace lumivanta {

Tween::Tween(QWidget *owner, int durationMs, QEasingCurve curve, QVariant initial)
    : QObject(owner), _owner(owner), _animation(new QVariantAnimation(this)), _value(initial), _target(initial)
{
    _animation->setDuration(durationMs);
    _animation->setEasingCurve(curve);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        _value = v;
        _owner->update();
        Q_EMIT changed();
    });
    // The interpolation rounds; the end is the target itself.
    connect(_animation, &QVariantAnimation::finished, this, [this] {
        _value = _target;
        _owner->update();
        Q_EMIT changed();
    });
    owner->installEventFilter(this);
}

void Tween::setTarget(const QVariant &target)
{
    // Compared with the target, not the shown value, so repeating a target does not restart its
    // fade.
    if (target == _target)
        return;
    if (!_owner->isVisible()) {
        jumpTo(target);
        return;
    }
    _target = target;
    _animation->stop();
    // Starts from the shown value, so a fade from 0 to 1 reversed at 0.4 returns from 0.4 without
    // a jump.
    _animation->setStartValue(_value);
    _animation->setEndValue(target);
    _animation->start();
}

void Tween::jumpTo(const QVariant &value)
{
    _animation->stop();
    _target = value;
    _value = value;
    _owner->update();
    Q_EMIT changed();
}

bool Tween::isRunning() const
{
    return _animation->state() == QAbstractAnimation::Running;
}

bool Tween::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _owner && event->type() == QEvent::Hide && isRunning())
        jumpTo(_target);
    return QObject::eventFilter(watched, event);
}

} // namespace lumivanta
