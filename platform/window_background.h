#pragma once
// The colour a top-level window fills itself with (transparent on a translucent window clears it).
#include <QColor>

class QWidget;

namespace lumivanta {

void setWindowBackground(QWidget *window, const QColor &color);

} // namespace lumivanta
