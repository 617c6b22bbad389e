/*
 * Describes the screens Qt knows, in coordinates whose zero point is the top left corner of the
 * primary screen. Screens and cursor are shifted by the same origin, so their positions can be
 * compared directly. Everything is queried afresh on each call.
 */
#include "platform/qt_displays.h"

#include "core/errors.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace lumivanta {

namespace {
DisplayInfo describe(const QScreen *screen, int index)
{
    const QPointF origin = primaryDisplayOrigin();
    const QRect available = screen->availableGeometry();
    DisplayInfo d;
    // The id is the position in Qt's screen list, so it can change when screens come or go.
    d.id = QString::number(index);
    d.name = screen->name();
    d.size = QSizeF(screen->geometry().size());
    // With the primary at (1920, 0), an available area starting at (0, 30) gives (-1920, 30).
    d.visiblePosition = QPointF(available.topLeft()) - origin;
    d.visibleSize = QSizeF(available.size());
    d.scaleFactor = screen->devicePixelRatio();
    return d;
}
} // namespace

QPoint primaryDisplayOrigin()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry().topLeft() : QPoint();
}

DisplayInfo QtDisplays::primaryDisplay()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        throw AppError(QStringLiteral("no display"));
    return describe(primary, int(QGuiApplication::screens().indexOf(primary)));
}

QList<DisplayInfo> QtDisplays::allDisplays()
{
    QList<DisplayInfo> out;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i)
        out.append(describe(screens[i], i));
    return out;
}

QPointF QtDisplays::cursorScreenPoint() { return QPointF(QCursor::pos() - primaryDisplayOrigin()); }

} // namespace lumivanta
