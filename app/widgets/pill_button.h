#pragma once
// A gradient pill with an icon and a label in the on-primary colour. Enabled it casts a soft
// shadow of its colour; without an action it is drawn at 0.45 (fading over 120 ms), casts no
// shadow and ignores taps.
#include "app/widgets/tap_target.h"

namespace lumivanta {

class Tween;
class PillShadowEffect;

class PillButton : public TapTarget
{
    Q_OBJECT
public:
    PillButton(QString label, QString icon, QColor colour, std::function<void()> onPressed = {},
               QWidget *parent = nullptr);

    void setLabel(const QString &label);
    void setIcon(const QString &icon);
    void setColour(const QColor &colour);
    // Absent: disabled.
    void setOnPressed(std::function<void()> onPressed) { setOnTap(std::move(onPressed)); }

    QString label() const { return _label; }
    QColor colour() const { return _colour; }
    qreal shownOpacity() const;
    bool castsShadow() const;

    static constexpr int iconSize = 16;
    static constexpr int gap = 8;
    static constexpr QMargins padding{16, 10, 16, 10};
    static constexpr qreal disabledOpacity = 0.45;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void tappableChanged() override;

private:
    QString _label;
    QString _icon;
    QColor _colour;
    Tween *_opacity;
    PillShadowEffect *_shadow;
};

} // namespace lumivanta
