/*
 * Wraps the views into lines with one routine, arrange(), which the size queries run only to
 * measure and resizeEvent() runs to place, so the height reported for a width agrees with the
 * lines laid out at it.
 */
#include "app/widgets/flow_row.h"

#include <algorithm>

namespace lumivanta {

FlowRow::FlowRow(const QList<QWidget *> &views, int spacing, QWidget *parent)
    : QWidget(parent), _views(views), _spacing(spacing), _runSpacing(spacing)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (QWidget *view : _views)
        view->setParent(this);
}

int FlowRow::arrange(int width, bool place) const
{
    int x = 0, y = 0, line = 0;
    for (QWidget *view : _views) {
        const QSize size = view->sizeHint().expandedTo(view->minimumSize()).boundedTo(view->maximumSize());
        // The first view of a line stays there even when it is wider than the row. With width 100
        // and spacing 10, views 60 and 40 wide break, as 70 + 40 exceeds 100.
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += line + _runSpacing;
            line = 0;
        }
        if (place)
            view->setGeometry(x, y, size.width(), size.height());
        x += size.width() + _spacing;
        line = std::max(line, size.height());
    }
    return y + line;
}

void FlowRow::setRunSpacing(int spacing)
{
    _runSpacing = spacing;
    updateGeometry();
}

int FlowRow::heightForWidth(int width) const { return arrange(width, false); }

QSize FlowRow::sizeHint() const
{
    int w = 0;
    for (QWidget *view : _views)
        w += view->sizeHint().width() + _spacing;
    // The loop adds a spacing after the last view too, so one is taken off; without views that
    // would go below zero.
    return QSize(std::max(0, w - _spacing), heightForWidth(std::max(0, w - _spacing)));
}

QSize FlowRow::minimumSizeHint() const
{
    int w = 0;
    for (QWidget *view : _views)
        w = std::max(w, view->sizeHint().width());
    return QSize(w, heightForWidth(w));
}

void FlowRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

} // namespace lumivanta
