#pragma once
// Parts of the reminder popup's card: the icon in its tinted box with its one-off gesture, and
// the "Done" pill that fills with the tone colour once tapped.
#include "app/widgets/tap_target.h"

#include <QColor>
#include <QTransform>
#include <QVariantAnimation>

namespace lumivanta {

class ReminderIconBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal gesture READ gesture WRITE setGesture)
public:
    static constexpr int edge = 36;
    static constexpr int iconSize = 20;

    ReminderIconBox(QString iconName, QColor tone, QWidget *parent = nullptr);

    qreal gesture() const { return _gesture; }
    void setGesture(qreal t);
    // The icon's transform at clock value t in [0, 1], about `centre`: a blink, a sip or a hop.
    static QTransform gestureTransform(const QString &iconName, qreal t, QPointF centre);

    QSize sizeHint() const override { return {edge, edge}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _iconName;
    QColor _tone;
    qreal _gesture = 0;
};

class ReminderDoneButton : public TapTarget
{
    Q_OBJECT
public:
    static constexpr int iconSize = 14;
    static constexpr QMargins padding{12, 7, 14, 7};

    ReminderDoneButton(QColor tone, std::function<void()> onDone, QWidget *parent = nullptr);

    // Filled with the tone and no longer tappable.
    void markDone();
    bool isDone() const { return _done; }
    QColor fill() const { return _fill; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QColor _tone;
    QColor _fill;
    bool _done = false;
    QVariantAnimation _fillAnimation;
};

} // namespace lumivanta
