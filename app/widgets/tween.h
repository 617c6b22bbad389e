#pragma once
// A value of a widget that eases to each new target. It animates only while its widget is
// visible: a target set while hidden is taken at once, and hiding the widget ends a running
// animation at its target. Every step repaints the widget.
#include <QColor>
#include <QEasingCurve>
#include <QObject>
#include <QVariant>

class QVariantAnimation;
class QWidget;

namespace lumivanta {

class Tween : public QObject
{
    Q_OBJECT
public:
    Tween(QWidget *owner, int durationMs, QEasingCurve curve, QVariant initial);

    void setTarget(const QVariant &target);
    // Takes the value at once, ending any animation.
    void jumpTo(const QVariant &value);

    QVariant value() const { return _value; }
    QVariant target() const { return _target; }
    qreal toReal() const { return _value.toReal(); }
    QColor toColor() const { return _value.value<QColor>(); }
    bool isRunning() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // After every change of the value.
    void changed();

private:
    QWidget *_owner;
    QVariantAnimation *_animation;
    QVariant _value;
    QVariant _target;
};

// Durations of the kit's fades.
inline constexpr int quickFadeMs = 120;
inline constexpr int ambientFadeMs = 320;

} // namespace lumivanta
