/*
 * Holds one replaceable child in a vertical layout; the layout's top margin is itself the stored
 * spacing.
 */
#include "app/widgets/content_area.h"

#include "app/widgets/single_child.h"

#include <QVBoxLayout>

namespace lumivanta {

ContentArea::ContentArea(QWidget *child, int topSpacing, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, topSpacing, 0, 0);
    // Needs the layout created above, since setChild() passes layout() on.
    setChild(child);
}

void ContentArea::setChild(QWidget *child)
{
    replaceChild(layout(), _child, child);
}

void ContentArea::setTopSpacing(int spacing)
{
    layout()->setContentsMargins(0, spacing, 0, 0);
}

int ContentArea::topSpacing() const
{
    return layout()->contentsMargins().top();
}

} // namespace lumivanta
