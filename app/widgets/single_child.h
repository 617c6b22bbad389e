#pragma once
// A container's one child, laid out by the container's layout.
#include <QLayout>
#include <QPointer>
#include <QWidget>

namespace lumivanta {

// Puts `child` in `slot` and in the layout, deleting the child it replaces.
inline void replaceChild(QLayout *layout, QPointer<QWidget> &slot, QWidget *child)
{
    if (child == slot)
        return;
    delete slot;
    slot = child;
    if (child)
        layout->addWidget(child);
}

} // namespace lumivanta
