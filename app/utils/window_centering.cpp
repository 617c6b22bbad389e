/*
 * Places a window at the middle of a display's visible area, picking the display either by a point
 * or as the primary one. The point-based path substitutes defaults for a missing visible area and
 * lets failures reach the caller. The primary path checks each number first and, on a bad one or
 * an exception, falls back to the display under the cursor. The window and displays are held by
 * reference across suspensions, so they must outlive the task.
 */
#include "app/utils/window_centering.h"

#include "core/console.h"
#include "core/errors.h"

#include <QRectF>
#include <cmath>

namespace lumivanta {

namespace {
// The finite test is needed besides the comparison, as positive infinity is greater than 0; zero,
// negatives and NaN fail too.
bool usable(double v) { return std::isfinite(v) && v > 0; }

QString number(double v) { return QString::number(v); }

// Left and top edges belong to a display, right and bottom edges to its neighbour.
bool holds(const QRectF &r, QPointF p) { return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom(); }

// The fallback of the primary-display centring; its own failure only reaches the console.
QCoro::Task<> centerOnCursorDisplayQuietly(HostWindow &window, Displays &displays)
{
    try {
        co_await centerOnCursorDisplay(window, displays);
    } catch (const std::exception &e) {
        consoleLine(QStringLiteral("⚠️ Error centering window: %1").arg(errorText(e)));
    }
}
} // namespace

QCoro::Task<> centerOnCursorDisplay(HostWindow &window, Displays &displays)
{
    // Not a coroutine: a throw while reading the cursor leaves this call directly rather than
    // through the returned task.
    return centerOnDisplayAt(window, displays, displays.cursorScreenPoint());
}

QCoro::Task<> centerOnDisplayAt(HostWindow &window, Displays &displays, QPointF point)
{
    const DisplayInfo primary = displays.primaryDisplay();
    const QList<DisplayInfo> all = displays.allDisplays();
    DisplayInfo chosen = primary;
    // Starting from the primary display covers a point in a gap between displays; where rectangles
    // overlap, the first in the list wins.
    for (const DisplayInfo &d : all) {
        if (holds(QRectF(d.visiblePosition.value_or(QPointF()), d.size), point)) {
            chosen = d;
            break;
        }
    }
    const QPointF origin = chosen.visiblePosition.value_or(QPointF());
    const QSizeF area = chosen.visibleSize.value_or(chosen.size);
    const QSizeF size = co_await window.getSize();
    // Half the spare room is added to the origin: an area of 1440 x 875 at (0, 25) and a window of
    // 400 x 300 give (520, 312.5). A window larger than the area gets a negative offset.
    co_await window.setPosition(origin + QPointF((area.width() - size.width()) / 2,
                                                 (area.height() - size.height()) / 2));
}

QCoro::Task<> centerOnPrimaryDisplay(HostWindow &window, Displays &displays)
{
    // Carries the decision out of the try block, since C++ does not allow co_await inside a catch
    // handler.
    bool fallBack = false;
    try {
        const DisplayInfo primary = displays.primaryDisplay();
        if (!primary.visiblePosition || !primary.visibleSize)
            throw AppError(QStringLiteral("the primary display has no visible area"));
        const QPointF v = *primary.visiblePosition;
        const QSizeF area = *primary.visibleSize;
        const QSizeF size = co_await window.getSize();
        const std::pair<const char *, double> checks[] = {{"window width", size.width()},
                                                          {"window height", size.height()},
                                                          {"display width", area.width()},
                                                          {"display height", area.height()}};
        for (const auto &[what, value] : checks) {
            if (!usable(value)) {
                consoleLine(QStringLiteral("⚠️ Invalid %1: %2, falling back to center()")
                                 .arg(QLatin1String(what), number(value)));
                fallBack = true;
                break;
            }
        }
        if (!fallBack) {
            const double x = v.x() + (area.width() - size.width()) / 2;
            const double y = v.y() + (area.height() - size.height()) / 2;
            // The checks above leave out the area's origin, so a NaN or infinite origin is first
            // caught here.
            if (!std::isfinite(x) || !std::isfinite(y)) {
                consoleLine(QStringLiteral("⚠️ Invalid calculated position: (%1, %2), falling back to center()")
                                 .arg(number(x), number(y)));
                fallBack = true;
            } else {
                consoleLine(QStringLiteral("📍 Centering window at: (%1, %2), size: %3x%4")
                                 .arg(number(x), number(y), number(size.width()), number(size.height())));
                co_await window.setPosition(QPointF(x, y));
            }
        }
    } catch (const std::exception &e) {
        consoleLine(QStringLiteral("⚠️ Error positioning window on primary display: %1").arg(errorText(e)));
        fallBack = true;
    }
    if (fallBack)
        co_await centerOnCursorDisplayQuietly(window, displays);
}

} // namespace lumivanta
