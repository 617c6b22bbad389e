#pragma once
// A reminder popup runtime's client of the host channel "lumivanta/popup": the floating panel's
// frame, its fades, whether it took the focus, and its close.
#include <QCoroTask>
#include <QRectF>
#include <chrono>

namespace lumivanta {

class BinaryMessenger;

class QuietPopup
{
public:
    // A frame in top-left-origin display points.
    static QCoro::Task<> show(QRectF frame, BinaryMessenger *messenger = nullptr);
    // Completes when the host's fade has ended; the duration goes in whole milliseconds.
    static QCoro::Task<> fade(std::chrono::microseconds duration, double opacity, BinaryMessenger *messenger = nullptr);
    // An empty reply counts as false.
    static QCoro::Task<bool> tookFocus(BinaryMessenger *messenger = nullptr);
    static QCoro::Task<> close(BinaryMessenger *messenger = nullptr);
};

} // namespace lumivanta
