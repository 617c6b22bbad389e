#pragma once
// A modal layer over a whole window: a black barrier at an opacity, and a panel centred on it
// that keeps its place when the window is resized. A tap on the barrier (not on the panel) is
// reported; closing hides the layer and deletes it later. Escape cancels (closes, by default) and
// Tab moves only between the panel's own controls.
#include <QPointer>
#include <QWidget>

namespace lumivanta {

class ModalBarrier : public QWidget
{
    Q_OBJECT
public:
    // Shows the layer on top of its window with the keyboard focus.
    void showOnTop();
    void close();

    QWidget *panel() const { return _panel; }

protected:
    ModalBarrier(QWidget *window, qreal opacity);
    // The panel, as wide as `maxWidth` allows (and 24 px less than the window on each side).
    void setPanel(QWidget *panel, int maxWidth);
    // Fills the window and centres the panel again.
    void place();
    virtual void barrierTapped() {}
    // Escape, as the dialog's Cancel.
    virtual void cancelled() { close(); }

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    qreal _opacity;
    QPointer<QWidget> _panel;
    int _maxWidth = 0;
    bool _barrierPressed = false;
};

} // namespace lumivanta
