// The start of a child runtime: its command line and the window argument that picks its role.
#include "app/main/runtime_role.h"
#include "runner/window_id_argument.h"

#include <cstdint>
#include <cstdlib>

using namespace lumivanta;

// Treats one input first as a single window argument and then as a whole command line; an abort is
// how a broken rule reaches the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString argument = QString::fromUtf8(bytes);
    const RuntimeRole role = roleForArgument(argument);
    const bool popup = argument.contains(QLatin1String("quick_window"));
    if ((role == RuntimeRole::reminderPopup) != popup)
        std::abort();
    if (logTagFor(role).isEmpty())
        std::abort();

    QStringList arguments;
    // Zero bytes separate the arguments, so one input can hold several; empty input gives one
    // empty argument.
    for (const QByteArray &piece : bytes.split('\0'))
        arguments << QString::fromUtf8(piece);
    const std::optional<qint64> id = windowIdArgument(arguments);
    if (id && *id <= 0)
        std::abort();
    return 0;
}
