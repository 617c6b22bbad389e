#pragma once
// The extra-window facility of the main runtime: windows that run in runtimes of their own (child
// processes), each started with an argument text, listed, shown, hidden, asked to run window
// methods, and ended.
#include "platform/channels/binary_messenger.h"

#include <QCborValue>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <chrono>

namespace lumivanta {

struct ExtraWindowInfo
{
    qint64 id = 0;
    QString arguments;
};

class ExtraWindows
{
public:
    virtual ~ExtraWindows() = default;

    // Starts a window's runtime and completes once it has fetched its argument; the window stays
    // unmapped when `hidden`. Throws AppError when the runtime cannot be started or does not
    // report in time (it is ended then).
    virtual QCoro::Task<qint64> createWindow(QString arguments, bool hidden) = 0;
    // The windows whose runtimes run, in the order of creation.
    virtual QList<ExtraWindowInfo> allWindows() const = 0;
    virtual QCoro::Task<> showWindow(qint64 id) = 0;
    virtual QCoro::Task<> hideWindow(qint64 id) = 0;
    // A window method ("window_center", "window_close", "window_fullscreen") answered by the
    // window's runtime; the reply's value.
    virtual QCoro::Task<QCborValue> invokeWindowMethod(qint64 id, QString method, QCborValue argument) = 0;
    // Waits up to `grace` for the window's runtime to end by itself, then ends it.
    virtual QCoro::Task<> ensureEnded(qint64 id, std::chrono::milliseconds grace) = 0;
};

// Named channels between runtimes ("main", "sub_window_<id>"): a call goes to the runtime that
// installed the channel's handler.
class WindowMessenger : public BinaryMessenger
{
};

} // namespace lumivanta
