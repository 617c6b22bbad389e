#pragma once
// A transparent area that takes the pointer input over it: a drag that starts there moves the
// window, a double click maximises it or returns it to its previous size.
#include <QPoint>
#include <QWidget>

namespace lumivanta {

class WindowFrameControl;

class DragToMoveArea : public QWidget
{
    Q_OBJECT
public:
    explicit DragToMoveArea(QWidget *parent = nullptr);

    // Without a control the area still takes the input but moves nothing.
    void setWindowControl(WindowFrameControl *control) { _control = control; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    WindowFrameControl *_control = nullptr;
    QPoint _pressedAt;
    bool _pressed = false;
    bool _dragging = false;
};

} // namespace lumivanta
