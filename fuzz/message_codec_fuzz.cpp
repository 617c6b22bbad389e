// Channel frames as they arrive from another process: decoding never crashes, a decoded call
// survives encoding and decoding again, and the typed readers accept any argument.
#include "core/message_codec.h"

#include <cstdint>
#include <cstdlib>

using namespace lumivanta;

namespace {
void readEveryEntry(const QCborValue &argument)
{
    if (!argument.isMap())
        return;
    const QCborMap map = argument.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString key = it.key().toString();
        (void)codec::number(argument, key);
        (void)codec::integer(argument, key);
        (void)codec::boolean(argument, key);
        (void)codec::text(argument, key);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray frame(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const MethodCall call = codec::decodeMethodCall(frame);
        readEveryEntry(call.argument);
        const QByteArray encoded = codec::encodeMethodCall(call);
        if (codec::encodeMethodCall(codec::decodeMethodCall(encoded)) != encoded)
            std::abort(); // what one side writes, the other reads back unchanged
    } catch (const AppError &) {
    }
    try {
        readEveryEntry(codec::decodeEnvelope(frame, QStringLiteral("m")));
    } catch (const AppError &) {
    }
    return 0;
}
