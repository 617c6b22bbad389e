#pragma once
// The vertically scrolling area the pages and sheets put their content in: no frame, no
// horizontal bar, the content as wide as the area, and nothing painted behind it.
#include <QScrollArea>

namespace lumivanta {

void makeTransparentScroll(QScrollArea &scroll);

} // namespace lumivanta
