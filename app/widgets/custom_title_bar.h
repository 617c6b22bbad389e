#pragma once
// The frame of a window without a title bar: the child fills the window on the page background,
// and a transparent 40 px strip along the top edge moves and zooms the window.
#include <QPointer>
#include <QWidget>

namespace lumivanta {

class DragToMoveArea;
class WindowFrameControl;

class CustomTitleBar : public QWidget
{
    Q_OBJECT
public:
    // Takes ownership of the child.
    explicit CustomTitleBar(QWidget *child, QWidget *parent = nullptr);

    void setWindowControl(WindowFrameControl *control);
    QWidget *child() const { return _child; }
    DragToMoveArea *dragArea() const { return _strip; }

    static constexpr int stripHeight = 40;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QWidget> _child;
    DragToMoveArea *_strip;
};

} // namespace lumivanta
