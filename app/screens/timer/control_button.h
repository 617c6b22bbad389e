#pragma once
// The buttons under the dial: a large gradient pill with an icon and a label, centred and scaled
// down to fit, between 180 and 380 px wide; and a round outlined button with a stop icon.
#include "app/widgets/pill_button.h"

namespace lumivanta {

class ControlButton : public PillButton
{
    Q_OBJECT
public:
    ControlButton(QString label, QString icon, QColor colour, std::function<void()> onPressed,
                  QWidget *parent = nullptr);

    void setContent(const QString &label, const QString &icon, const QColor &colour);
    QString icon() const { return _icon; }

    static constexpr int minWidth = 180;
    static constexpr int maxWidth = 380;
    static constexpr int height = 52;
    static constexpr int iconSize = 20;
    static constexpr int gap = 10;
    static constexpr int sidePadding = 28;

    static QFont labelFont();
    // The content's scale: 1, or less when icon and label are wider than the widest pill allows.
    qreal contentScale() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal contentWidth() const;

    QString _icon;
};

class RoundButton : public TapTarget
{
    Q_OBJECT
public:
    RoundButton(QString icon, const QString &tooltip, std::function<void()> onPressed, QWidget *parent = nullptr);

    static constexpr int edge = ControlButton::height;
    static constexpr int iconSize = 18;

    QSize sizeHint() const override { return QSize(edge, edge); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
};

} // namespace lumivanta
