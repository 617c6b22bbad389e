#pragma once
// The page background: a fill under three soft radial washes whose colours and strength follow
// the screen's inputs. Every change fades over 320 ms (ease-out cubic) while the widget is shown.
// The child fills the area above the washes and gets all pointer input.
#include "app/widgets/tween.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

namespace lumivanta {

class AmbientBackground : public QWidget
{
    Q_OBJECT
public:
    struct Wash
    {
        QPointF centre;  // x from -1 (left) to 1 (right), y from -1 (top) to 1 (bottom)
        qreal radius;    // a fraction of the shorter side
        qreal opacity;   // at the centre, for intensity 1
    };
    static const std::array<Wash, 3> washes;

    explicit AmbientBackground(QWidget *parent = nullptr);

    // Takes ownership; replaces (and deletes) the previous child.
    void setChild(QWidget *child);
    QWidget *child() const { return _child; }

    void setPrimaryWash(const QColor &colour);
    void setSecondaryWash(const QColor &colour);
    // The strength of all washes; 0 hides them.
    void setIntensity(qreal intensity);
    // Absent: the theme's page background.
    void setBackground(std::optional<QColor> colour);

    QColor primaryWash() const { return _primary; }
    QColor secondaryWash() const { return _secondary; }
    qreal intensity() const { return _intensity; }

    // What is drawn now: the fill and each wash's centre colour (its alpha is the opacity).
    QColor shownBackground() const { return _fill->toColor(); }
    QColor shownWash(int index) const { return _wash[index]->toColor(); }
    bool isAnimating() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void retarget();
    QImage render() const;

    QColor _primary, _secondary;
    qreal _intensity = 1;
    std::optional<QColor> _background;
    Tween *_fill;
    std::array<Tween *, 3> _wash{};
    QPointer<QWidget> _child;
    // The painted area, kept while nothing it shows changes; dropped while hidden.
    QImage _picture;
    std::array<QRgb, 4> _pictured{};
};

} // namespace lumivanta
