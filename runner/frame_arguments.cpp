/*
 * Turns the loosely typed arguments of channel calls into checked geometry and fade values. A
 * frame is all or nothing, while each bad fade value falls back on its own. Both go through the
 * same finiteness check, because a NaN would slip past the range comparisons and has no defined
 * conversion to int.
 */
#include "runner/frame_arguments.h"

#include "platform/qt_displays.h"

#include <cmath>

namespace lumivanta {

namespace {
constexpr double kLargest = 1e6;
constexpr int kLongestFade = 10000;

std::optional<double> finite(const QCborValue &argument, const QString &key)
{
    const std::optional<double> v = codec::number(argument, key);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}
} // namespace

std::optional<QRectF> frameArguments(const MethodCall &call)
{
    double values[4];
    const char *keys[4] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> v = finite(call.argument, QLatin1String(keys[i]));
        if (!v || *v < 0 || *v > kLargest)
            return std::nullopt;
        values[i] = *v;
    }
    return QRectF(values[0], values[1], values[2], values[3]);
}

QRect toScreen(const QRectF &frame)
{
    // Position and size are rounded separately: x 10.5 with width 20.5 becomes x 11 and width 21.
    // The upper limit in frameArguments keeps the rounded values within int.
    return {primaryDisplayOrigin() + QPoint(int(std::lround(frame.x())), int(std::lround(frame.y()))),
            QSize(int(std::lround(frame.width())), int(std::lround(frame.height())))};
}

FadeArguments fadeArguments(const MethodCall &call)
{
    FadeArguments out;
    if (const std::optional<double> o = finite(call.argument, QStringLiteral("opacity")))
        out.opacity = std::clamp(*o, 0.0, 1.0);
    if (const std::optional<double> ms = finite(call.argument, QStringLiteral("milliseconds")))
        out.milliseconds = int(std::clamp(*ms, 0.0, double(kLongestFade)));
    return out;
}

void throwBadFrame()
{
    throw PlatformException(QStringLiteral("bad_arguments"), QStringLiteral("show needs x, y, width, height"));
}

} // namespace lumivanta
