#pragma once
// One entry of the navigation rail: an icon box over a one-line label. Selected it takes the
// primary colour on a tinted fill; hovered, the on-surface colour on a faint fill; otherwise
// on-surface at 0.6. Colour and fill changes fade over 120 ms.
#include "app/widgets/tap_target.h"

#include <QRectF>
#include <functional>

namespace lumivanta {

class ElidedLabel;
class Tween;

class NavigationRailItem : public TapTarget
{
    Q_OBJECT
public:
    // Draws the icon in a colour into a box.
    using IconBuilder = std::function<void(QPainter &, const QRectF &, const QColor &)>;

    NavigationRailItem(QString icon, const QString &label, std::function<void()> onTap, QWidget *parent = nullptr);
    ~NavigationRailItem() override;

    // Replaces the glyph.
    void setIconBuilder(IconBuilder builder);
    void setLabel(const QString &label);
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }

    ElidedLabel *label() const { return _label; }
    // The colours the entry fades to, and those it shows now.
    QColor targetColour() const;
    QColor targetFill() const;
    QColor shownColour() const;
    QColor shownFill() const;

    static constexpr QSizeF iconBox{52, 32};
    static constexpr int iconSize = 24;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hoverChanged() override;

private:
    void retarget();
    QRectF iconRect() const;

    QString _icon;
    IconBuilder _builder;
    ElidedLabel *_label;
    bool _selected = false;
    Tween *_colour;
    Tween *_fill;
};

} // namespace lumivanta
