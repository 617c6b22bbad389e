#pragma once
// A modal layer over a whole window: a black barrier at an opacity, and a panel centred on it
// that keeps its place when the window is resized. A tap on the barrier (not on the panel) and
// Escape close it by default (a subclass may handle them itself); closing hides the layer and
// deletes it later, with its panel. Tab moves only between the panel's own controls.
#include <QPointer>
#include <QWidget>

namespace lumivanta {

class ModalBarrier : public QWidget
{
    Q_OBJECT
public:
    // Opens `panel` (taking ownership) over the window of `context`, at most `maximumSize`.
    static ModalBarrier *open(QWidget *context, QWidget *panel, QSize maximumSize);
    // The layer open over the window of `context`, or null.
    static ModalBarrier *openOver(const QWidget *context);

    // Shows the layer on top of its window with the keyboard focus.
    void showOnTop();
    void close();

    QWidget *panel() const { return _panel; }

    static constexpr qreal sheetOpacity = 0.54;

protected:
    ModalBarrier(QWidget *window, qreal opacity);
    // The panel, as wide as `maxWidth` allows (and 24 px less than the window on each side). A panel
    // given a `maxHeight` also stays 24 px inside the window's height.
    void setPanel(QWidget *panel, int maxWidth, int maxHeight = QWIDGETSIZE_MAX);
    // Fills the window and centres the panel again.
    void place();
    virtual void barrierTapped() { close(); }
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
    int _maxHeight = QWIDGETSIZE_MAX;
    bool _barrierPressed = false;
    bool _closing = false;
};

} // namespace lumivanta
