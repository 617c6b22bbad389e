/*
 * Covers a window with a child widget that dims it and holds one panel in the middle. open()
 * creates the layer, hands it the panel and shows it; an event filter on the window then repeats
 * place() at each resize. Mouse and Escape end in two virtual handlers, which call close() unless
 * overridden.
 */
#include "app/widgets/modal_barrier.h"

#include "app/utils/theme_palette.h"

#include <QEvent>
#include <QKeyEvent>
#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace lumivanta {

ModalBarrier *ModalBarrier::open(QWidget *context, QWidget *panel, QSize maximumSize)
{
    auto *barrier = new ModalBarrier(context->window(), sheetOpacity);
    // Parented before setPanel(), which positions the panel in the barrier's coordinates.
    panel->setParent(barrier);
    barrier->setPanel(panel, maximumSize.width(), maximumSize.height());
    barrier->showOnTop();
    return barrier;
}

ModalBarrier *ModalBarrier::openOver(const QWidget *context)
{
    // A closed layer remains a child of the window until its deferred deletion, so it is skipped
    // here.
    for (ModalBarrier *barrier : context->window()->findChildren<ModalBarrier *>(Qt::FindDirectChildrenOnly))
        if (!barrier->_closing)
            return barrier;
    return nullptr;
}

ModalBarrier::ModalBarrier(QWidget *window, qreal opacity) : QWidget(window), _opacity(opacity)
{
    setFocusPolicy(Qt::StrongFocus);
    window->installEventFilter(this);
}

void ModalBarrier::setPanel(QWidget *panel, int maxWidth, int maxHeight)
{
    _panel = panel;
    _maxWidth = maxWidth;
    _maxHeight = maxHeight;
    place();
}

void ModalBarrier::showOnTop()
{
    show();
    raise();
    setFocus();
}

void ModalBarrier::place()
{
    setGeometry(parentWidget()->rect());
    if (!_panel)
        return;
    // A 400 px window leaves 352 px, even if 480 are allowed. The lower bound of 0 avoids a
    // negative width in a tiny window.
    const int w = std::min(_maxWidth, std::max(0, width() - 48));
    _panel->setFixedWidth(w);
    // Wrapped text makes the height depend on the width. A result of 0 or less means it does not,
    // and the size hint is used.
    const int forWidth = _panel->layout() ? _panel->layout()->heightForWidth(w) : _panel->heightForWidth(w);
    int h = forWidth > 0 ? forWidth : _panel->sizeHint().height();
    // Without a height limit the panel keeps its full height; if it is taller than the window, it
    // starts at the top edge.
    if (_maxHeight < QWIDGETSIZE_MAX)
        h = std::min({h, _maxHeight, std::max(0, height() - 48)});
    _panel->setGeometry((width() - w) / 2, std::max(0, (height() - h) / 2), w, h);
}

void ModalBarrier::close()
{
    // A second call does nothing.
    if (_closing)
        return;
    _closing = true;
    parentWidget()->removeEventFilter(this);
    hide();
    // Deferred, because close() can run inside the layer's own mouse or key handler.
    deleteLater();
}

bool ModalBarrier::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void ModalBarrier::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), withOpacity(Qt::black, _opacity));
}

void ModalBarrier::mousePressEvent(QMouseEvent *event)
{
    // Presses on the panel's own space land here too; only the barrier counts.
    _barrierPressed = event->button() == Qt::LeftButton && _panel && !_panel->geometry().contains(event->position().toPoint());
    event->accept();
}

void ModalBarrier::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Press and release must both be off the panel, so a drag that starts on the panel and ends
    // outside closes nothing.
    const bool tapped = _barrierPressed && _panel && !_panel->geometry().contains(event->position().toPoint());
    _barrierPressed = false;
    if (tapped)
        barrierTapped();
}

} // namespace lumivanta

namespace lumivanta {

void ModalBarrier::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        cancelled();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ModalBarrier::focusNextPrevChild(bool next)
{
    // The focus goes round the panel's controls and never reaches the page behind the layer.
    QList<QWidget *> controls;
    if (_panel) {
        for (QWidget *w : _panel->findChildren<QWidget *>()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled())
                controls << w;
        }
    }
    // True tells Qt the Tab key is dealt with, so the focus stays put.
    if (controls.isEmpty())
        return true;
    const qsizetype at = controls.indexOf(QApplication::focusWidget());
    const qsizetype n = controls.size();
    // With three controls, forward from the last is (2 + 1) % 3 = 0 and back from the first is (0
    // + 2) % 3 = 2. If none has the focus, it starts at the first or last.
    const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    controls[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace lumivanta
