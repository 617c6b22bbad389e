/*
 * Stacks a draggable strip over the top edge of a child that fills the widget. The layout sizes
 * the child, while resize events size the strip.
 */
#include "app/widgets/custom_title_bar.h"

#include "app/widgets/drag_to_move_area.h"

#include <QResizeEvent>
#include <QVBoxLayout>

namespace lumivanta {

CustomTitleBar::CustomTitleBar(QWidget *child, QWidget *parent)
    : QWidget(parent), _child(child), _strip(new DragToMoveArea(this))
{
    setAutoFillBackground(true); // the palette's window colour is the page background
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    // The strip was created before the child joined this widget, so without this the child would
    // cover it.
    _strip->raise();
}

void CustomTitleBar::setWindowControl(WindowFrameControl *control)
{
    _strip->setWindowControl(control);
}

void CustomTitleBar::resizeEvent(QResizeEvent *event)
{
    _strip->setGeometry(0, 0, width(), stripHeight);
    QWidget::resizeEvent(event);
}

} // namespace lumivanta
