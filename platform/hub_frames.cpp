#include "platform/hub_frames.h"

#include "core/message_codec.h"

#include <QCborValue>
#include <QLocalSocket>
#include <QtEndian>
#include <sys/socket.h>
#include <unistd.h>

namespace lumivanta::hub {

QByteArray encodeFrame(const QCborMap &message)
{
    const QByteArray body = message.toCborValue().toCbor();
    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian(quint32(body.size()), frame.data());
    frame.append(body);
    return frame;
}

std::optional<QByteArray> FrameReader::next()
{
    if (_buffer.size() < 4)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(_buffer.constData());
    if (length > quint32(maxFrameBytes))
        throw FormatException(QStringLiteral("frame of %1 bytes is too large").arg(length));
    if (_buffer.size() < 4 + qsizetype(length))
        return std::nullopt;
    QByteArray frame = _buffer.mid(4, length);
    _buffer.remove(0, 4 + length);
    return frame;
}

QCborMap decodeFrame(const QByteArray &frame) { return codec::decodeMap(frame); }

bool peerIsSameUser(const QLocalSocket &socket)
{
    const qintptr fd = socket.socketDescriptor();
    if (fd < 0)
        return false;
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

} // namespace lumivanta::hub
