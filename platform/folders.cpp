#include "platform/folders.h"

#include "core/errors.h"

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace lumivanta::folders {

namespace {
QString envOr(const char *name, const QString &fallback)
{
    // A variable that is set but empty is treated like an unset one.
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? fallback : v;
}

// Creates `path` as a 0700 folder owned by this user, or checks that the existing one is.
void ensurePrivateFolder(const QString &path)
{
    const QByteArray p = QFile::encodeName(path);
    // Creating first and accepting EEXIST leaves no gap between an existence test and the
    // creation.
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
        throw AppError(QStringLiteral("cannot create %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    struct stat st {};
    // lstat does not follow links, so a symbolic link at this path is refused even if it points to
    // a folder.
    if (::lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw AppError(QStringLiteral("%1 is not a folder").arg(path));
    if (st.st_uid != ::getuid())
        throw AppError(QStringLiteral("%1 belongs to another user").arg(path));
    // Tightens an existing folder that is open to others: 0755 & 0077 is 0055, so it is set to
    // 0700.
    if ((st.st_mode & 0077) != 0 && ::chmod(p.constData(), 0700) != 0)
        throw AppError(QStringLiteral("cannot make %1 private").arg(path));
}
} // namespace

QString applicationSupport()
{
    return envOr("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share")) + QStringLiteral("/lumivanta");
}

QString documents()
{
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return d.isEmpty() ? QDir::homePath() + QStringLiteral("/Documents") : d;
}

QString temporary() { return QDir::tempPath(); }

QString configHome() { return envOr("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")); }

QString cacheHome()
{
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    return QDir::isAbsolutePath(cache) ? cache : QDir::homePath() + QStringLiteral("/.cache");
}

QString runtime()
{
    const QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!base.isEmpty()) {
        const QString path = base + QStringLiteral("/lumivanta");
        ensurePrivateFolder(path);
        return path;
    }
    // Never a shared folder such as the temporary one, where another user could make it first.
    const QString path = cacheHome() + QStringLiteral("/lumivanta");
    if (!QDir().mkpath(cacheHome()))
        throw AppError(QStringLiteral("cannot create %1").arg(cacheHome()));
    ensurePrivateFolder(path);
    return path;
}

} // namespace lumivanta::folders
