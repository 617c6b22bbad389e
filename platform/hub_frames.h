#pragma once
// The window hub's wire format: each frame is a CBOR map preceded by its length as four bytes,
// big-endian. Also the check that the peer of a local socket runs as this user.
#include <QByteArray>
#include <QCborMap>
#include <optional>

class QLocalSocket;

namespace lumivanta::hub {

// Frames above this size end the connection.
inline constexpr qsizetype maxFrameBytes = 16 * 1024 * 1024;

QByteArray encodeFrame(const QCborMap &message);

// Collects the bytes of a connection and cuts them into frames.
class FrameReader
{
public:
    void append(const QByteArray &bytes) { _buffer.append(bytes); }
    // The next whole frame's bytes, or none while it has not fully arrived. Throws
    // FormatException when a frame announces more than maxFrameBytes.
    std::optional<QByteArray> next();

private:
    QByteArray _buffer;
};

// The frame's message; throws FormatException when the bytes are not a CBOR map.
QCborMap decodeFrame(const QByteArray &frame);

// Whether the process at the other end of the connected socket runs under this user's uid.
bool peerIsSameUser(const QLocalSocket &socket);

// Message keys and kinds.
inline const QString kKind = QStringLiteral("k");
inline const QString kSeq = QStringLiteral("n");
inline const QString kReplyTo = QStringLiteral("r");
inline const QString kValue = QStringLiteral("value");
inline const QString kError = QStringLiteral("error");
inline const QString kChannel = QStringLiteral("channel");
inline const QString kFrame = QStringLiteral("frame");
inline const QString kWindow = QStringLiteral("window");

inline const QString kHello = QStringLiteral("hello");   // child → hub: {window}; reply: its argument
inline const QString kListen = QStringLiteral("listen"); // child → hub: {channel}; no reply
inline const QString kCall = QStringLiteral("call");     // either way: {channel, frame}; reply: {frame}
inline const QString kMethod = QStringLiteral("method"); // hub → child: a window method {frame}
inline const QString kShow = QStringLiteral("show");     // hub → child: map the window
inline const QString kHide = QStringLiteral("hide");     // hub → child: unmap the window

} // namespace lumivanta::hub
