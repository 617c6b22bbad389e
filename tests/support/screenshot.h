#pragma once
// Pictures of widgets for looking at: with LUMIVANTA_SCREENSHOT_DIR set, each grab is also saved
// there as <name>.png.
#include <QImage>
#include <QString>

class QWidget;

namespace lumivanta::test {

QImage screenshot(QWidget &widget, const QString &name);

} // namespace lumivanta::test
