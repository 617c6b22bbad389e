#pragma once
// Base of the kit's tappable views: a press released inside runs the action (not awaited),
// hover and press show an ink highlight, and the pointer becomes a pointing hand. A tappable view
// takes the keyboard focus (Tab), shows it with a ring while it came from the keyboard, and Space
// or Return run the action. Without an action the view ignores taps.
#include <QWidget>
#include <functional>

class QPainterPath;

namespace lumivanta {

class TapTarget : public QWidget
{
    Q_OBJECT
public:
    explicit TapTarget(QWidget *parent = nullptr);

    void setOnTap(std::function<void()> onTap);
    bool isTappable() const { return bool(_onTap); }
    bool isHovered() const { return _hovered; }
    bool isPressed() const { return _pressed; }
    // Has the focus, and got it from the keyboard.
    bool showsFocus() const { return _focusShown && hasFocus(); }

protected:
    // Hover and press highlight in `ink`, inside `shape`, and the focus ring along its edge.
    void paintInk(QPainter &painter, const QPainterPath &shape, const QColor &ink) const;
    virtual void tappableChanged() {}
    virtual void hoverChanged() {}

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::function<void()> _onTap;
    bool _hovered = false;
    bool _pressed = false;
    bool _focusShown = false;
};

} // namespace lumivanta
