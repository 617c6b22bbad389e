#pragma once
// A modal layer over the whole window: the window dimmed behind a barrier and one sheet centred
// on it, at most a given size. A click on the barrier or Escape closes it, unless it is told to
// ignore them; closing deletes the layer and its sheet.
#include <QPointer>
#include <QWidget>

namespace lumivanta {

class ModalOverlay : public QWidget
{
    Q_OBJECT
public:
    // Opens `sheet` (taking ownership) over the window of `context`.
    static ModalOverlay *open(QWidget *context, QWidget *sheet, QSize maximumSize);

    QWidget *sheet() const { return _sheet; }
    void setDismissible(bool dismissible) { _dismissible = dismissible; }
    // The overlay open over the window of `context`, or null.
    static ModalOverlay *openOver(const QWidget *context);

    static constexpr qreal barrierOpacity = 0.54;
    static constexpr int margin = 24;

public Q_SLOTS:
    void dismiss();

Q_SIGNALS:
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ModalOverlay(QWidget *window, QWidget *sheet, QSize maximumSize);
    void place();

    QPointer<QWidget> _sheet;
    QSize _maximum;
    bool _dismissible = true;
    bool _pressedOnBarrier = false;
    bool _closing = false;
};

} // namespace lumivanta
