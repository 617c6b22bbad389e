// The single-instance files, which any program of the user can write: reading them is bounded and
// a lock's content names at most one process, checked through /proc.
#include "platform/main_runtime_process.h"
#include "core/errors.h"
#include "platform/private_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

using namespace lumivanta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lumivanta.lock"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        out.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    std::optional<QByteArray> content;
    try {
        content = private_files::readSmallFile(file);
    } catch (const AppError &) {
        if (size <= static_cast<size_t>(private_files::kSmallFileLimit))
            std::abort(); // a small regular file is always read
        return 0;
    }
    if (!content || content->size() != static_cast<qsizetype>(size))
        std::abort();
    if (const std::optional<qint64> pid = lockedProcessId(*content))
        (void)isMainRuntimeProcess(*pid, ::getuid());
    (void)QString::fromUtf8(*content).trimmed();
    return 0;
}
