/*
 * Dims a window with a child widget and keeps one sheet centred on it. The overlay filters the
 * window's events to follow its size, and each resize of its own places the sheet again. It
 * filters the sheet's events as well, so that clicks there do not count as clicks on the barrier.
 * Every way of closing ends in dismiss().
 */
#include "app/widgets/modal_overlay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumivanta {

ModalOverlay *ModalOverlay::open(QWidget *context, QWidget *sheet, QSize maximumSize)
{
    auto *overlay = new ModalOverlay(context->window(), sheet, maximumSize);
    overlay->show();
    overlay->raise();
    overlay->setFocus();
    return overlay;
}

ModalOverlay *ModalOverlay::openOver(const QWidget *context)
{
    // Passes over an overlay that is dismissed but not yet deleted.
    for (ModalOverlay *overlay : context->window()->findChildren<ModalOverlay *>(Qt::FindDirectChildrenOnly))
        if (!overlay->_closing)
            return overlay;
    return nullptr;
}

ModalOverlay::ModalOverlay(QWidget *window, QWidget *sheet, QSize maximumSize)
    : QWidget(window), _sheet(sheet), _maximum(maximumSize)
{
    setFocusPolicy(Qt::StrongFocus);
    sheet->setParent(this);
    sheet->installEventFilter(this);
    window->installEventFilter(this);
    // Set before place(), which measures the overlay. The direct call is needed because Qt holds
    // back resize events while a widget is hidden.
    setGeometry(window->rect());
    place();
}

void ModalOverlay::dismiss()
{
    if (_closing)
        return;
    // Set before the signal, so a slot that calls dismiss() again returns at once and closed() is
    // emitted a single time.
    _closing = true;
    hide();
    // Overlay and sheet still exist here, so slots can read from the sheet.
    Q_EMIT closed();
    deleteLater();
}

bool ModalOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // The new size leads to resizeEvent(), which places the sheet.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // A press inside the sheet that no view in it took stays there: it is not on the barrier.
    if (watched == _sheet && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        return true;
    return QWidget::eventFilter(watched, event);
}

void ModalOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void ModalOverlay::place()
{
    if (!_sheet)
        return;
    const QRect room = rect().marginsRemoved(QMargins(margin, margin, margin, margin));
    const int w = std::min(_maximum.width(), room.width());
    int h = _sheet->hasHeightForWidth() ? _sheet->heightForWidth(w) : _sheet->sizeHint().height();
    // The smallest wins: the sheet's wish, the given maximum or the window less its margins.
    h = std::min({h, _maximum.height(), room.height()});
    // QRect's centre rounds down, hence the + 1: in an 800 px window the centre is 399, and a 400
    // px sheet starts at 399 - 200 + 1 = 200, with 200 px on either side.
    _sheet->setGeometry(QRect(QPoint(room.center().x() - w / 2 + 1, room.center().y() - h / 2 + 1), QSize(w, h)));
}

void ModalOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, int(255 * barrierOpacity)));
}

void ModalOverlay::mousePressEvent(QMouseEvent *event)
{
    // If the sheet has been deleted, the whole overlay counts as barrier.
    _pressedOnBarrier = !_sheet || !_sheet->geometry().contains(event->position().toPoint());
    event->accept();
}

void ModalOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    const bool onBarrier = !_sheet || !_sheet->geometry().contains(event->position().toPoint());
    // `_dismissible` holds back only the click and Escape; a direct call of dismiss() still
    // closes.
    if (_pressedOnBarrier && onBarrier && _dismissible)
        dismiss();
    _pressedOnBarrier = false;
    event->accept();
}

void ModalOverlay::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && _dismissible) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lumivanta
