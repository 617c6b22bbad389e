/*
 * Grabs a widget into an image for the caller and, if a folder is set in the environment, writes a
 * PNG copy there.
 */
#include "tests/support/screenshot.h"

#include <QDir>
#include <QWidget>

namespace lumivanta::test {

QImage screenshot(QWidget &widget, const QString &name)
{
    // Grabbing renders the widget itself, so it need not be visible on a screen.
    const QImage image = widget.grab().toImage();
    const QString dir = qEnvironmentVariable("LUMIVANTA_SCREENSHOT_DIR");
    // An unset variable and an empty one both mean that nothing is written.
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
    return image;
}

} // namespace lumivanta::test
