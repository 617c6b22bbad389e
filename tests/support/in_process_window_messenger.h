#pragma once
// Window channels inside the test process: every runtime's handlers share one messenger.
#include "platform/channels/binary_messenger.h"
#include "platform/extra_windows.h"

namespace lumivanta::test {

class InProcessWindowMessenger final : public WindowMessenger
{
public:
    QCoro::Task<QByteArray> send(QString channel, QByteArray frame) override { return _inner.send(std::move(channel), std::move(frame)); }
    void setHandler(const QString &channel, Handler handler) override { _inner.setHandler(channel, std::move(handler)); }

private:
    InProcessMessenger _inner;
};

} // namespace lumivanta::test
