#pragma once
// Reading the frame and fade arguments of the panel channels.
#include "core/message_codec.h"

#include <QRect>
#include <QRectF>
#include <optional>

namespace lumivanta {

// {"x", "y", "width", "height"}, each a whole or decimal number, finite, not negative and at most
// 1,000,000; none otherwise.
std::optional<QRectF> frameArguments(const MethodCall &call);

// A channel frame (relative to the primary display's top-left corner) in window-system pixels.
QRect toScreen(const QRectF &frame);

struct FadeArguments
{
    double opacity = 1.0; // 0..1
    int milliseconds = 0; // 0..10,000
};

// Missing, non-numeric and non-finite values take the defaults; the others are clamped.
FadeArguments fadeArguments(const MethodCall &call);

// The error reply of "show" for a bad frame.
[[noreturn]] void throwBadFrame();

} // namespace lumivanta
