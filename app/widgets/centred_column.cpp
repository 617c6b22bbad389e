/*
 * Stacks views in a scrollable column of limited width, kept in the middle of the page.
 */
#include "app/widgets/centred_column.h"

#include "app/widgets/transparent_scroll.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace lumivanta {

CentredColumn::CentredColumn(const QList<QWidget *> &views, int maxWidth, QWidget *parent)
    : QScrollArea(parent), _column(new QWidget)
{
    makeTransparentScroll(*this);

    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(pageMargins);
    // Paired with the stretch after the column: both take up the width left once the column
    // reaches its maximum.
    row->addStretch(0);
    _column->setMaximumWidth(maxWidth);
    auto *stack = new QVBoxLayout(_column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(spacing);
    for (QWidget *view : views)
        stack->addWidget(view);
    auto *outer = new QVBoxLayout;
    outer->addWidget(_column);
    // Keeps the column at the top when the page is taller than its views.
    outer->addStretch(1);
    row->addLayout(outer, 1);
    row->addStretch(0);
    setWidget(page);
}

// The cast relies on the constructor having given the column a QVBoxLayout.
void CentredColumn::addView(QWidget *view) { static_cast<QVBoxLayout *>(_column->layout())->addWidget(view); }

} // namespace lumivanta
