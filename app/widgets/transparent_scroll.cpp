/*
 * Sets up the caller's scroll area, clearing background fill on both the area and its separate
 * viewport widget.
 */
#include "app/widgets/transparent_scroll.h"

namespace lumivanta {

void makeTransparentScroll(QScrollArea &scroll)
{
    scroll.setFrameShape(QFrame::NoFrame);
    scroll.setWidgetResizable(true);
    scroll.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll.setAutoFillBackground(false);
    scroll.viewport()->setAutoFillBackground(false);
}

} // namespace lumivanta
