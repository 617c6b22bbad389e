/*
 * Creates, restricts and reads entries that belong to the current user, with the system calls used
 * directly so that modes and link handling are exact. The ensure functions create what is missing
 * with a private mode and pass what already exists to one shared helper that narrows its mode.
 * Failures surface as AppError carrying the system's error text, while an absent entry is an
 * ordinary answer for the reading and restricting calls.
 */
#include "platform/private_files.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumivanta::private_files {

namespace {
QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Closes the descriptor when it goes out of scope.
struct Descriptor
{
    // Negative when the open failed; the destructor then closes nothing.
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Clears all group and other bits and keeps the owner's: 0644 becomes 0600 and 0755 becomes 0700.
// An entry of another user, or one that is already private, is left untouched.
void restrict(const QByteArray &path, const struct stat &st)
{
    if (st.st_uid != ::getuid() || (st.st_mode & 0077) == 0)
        return;
    if (::chmod(path.constData(), st.st_mode & 0700) != 0)
        throw AppError(QStringLiteral("cannot make %1 private: %2").arg(QFile::decodeName(path), systemError(errno)));
}
// Creates the missing folders of `path` with mode 0700, leaving the existing ones as they are.
void createWithParents(const QString &path)
{
    const QByteArray folder = QFile::encodeName(path);
    struct stat st {};
    if (::stat(folder.constData(), &st) == 0)
        return;
    if (errno != ENOENT)
        throw AppError(QStringLiteral("cannot open %1: %2").arg(path, systemError(errno)));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Parents come first, since mkdir makes a single level. A slash at position 0 means the parent
    // is the root, which ends the recursion.
    if (slash > 0)
        createWithParents(path.left(slash));
    // EEXIST is accepted because another process may create the folder after the stat above;
    // ensureFolder checks afterwards that the result is a folder.
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        throw AppError(QStringLiteral("cannot create %1: %2").arg(path, systemError(errno)));
}
} // namespace

bool entryExists(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

std::optional<QByteArray> readSmallFile(const QString &path, qsizetype limit)
{
    const Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        if (errno == ELOOP)
            throw AppError(QStringLiteral("%1 is a link").arg(path));
        throw AppError(QStringLiteral("cannot open %1: %2").arg(path, systemError(errno)));
    }
    // Examines the opened descriptor, not the path, so the type checked is that of the very file
    // being read.
    struct stat st {};
    if (::fstat(file.fd, &st) != 0)
        throw AppError(QStringLiteral("cannot read %1: %2").arg(path, systemError(errno)));
    if (!S_ISREG(st.st_mode))
        throw AppError(QStringLiteral("%1 is not a regular file").arg(path));

    // The one extra byte tells a full file from an oversized one: with a limit of 4096, 4096 bytes
    // pass and a 4097th is refused, without relying on the reported size.
    QByteArray content(limit + 1, Qt::Uninitialized);
    qsizetype length = 0;
    while (length < content.size()) {
        const ssize_t n = ::read(file.fd, content.data() + length, static_cast<size_t>(content.size() - length));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw AppError(QStringLiteral("cannot read %1: %2").arg(path, systemError(errno)));
        if (n == 0)
            break;
        length += n;
    }
    if (length > limit)
        throw AppError(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(limit));
    content.truncate(length);
    return content;
}

void ensureFolder(const QString &path)
{
    // An absolute path without a trailing slash or ".." lets createWithParents find each parent by
    // cutting at the last slash.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QByteArray folder = QFile::encodeName(clean);
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0) {
        createWithParents(clean);
        if (::stat(folder.constData(), &st) != 0)
            throw AppError(QStringLiteral("cannot open %1: %2").arg(clean, systemError(errno)));
    }
    if (!S_ISDIR(st.st_mode))
        throw AppError(QStringLiteral("%1 is not a folder").arg(clean));
    restrict(folder, st);
}

void ensureFile(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(file.constData(), &st) != 0) {
        const Descriptor created{::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
        // Losing the race to another creator counts as success, as the file then exists.
        if (created.fd < 0 && errno != EEXIST)
            throw AppError(QStringLiteral("cannot create %1: %2").arg(path, systemError(errno)));
        return;
    }
    // Links are left alone: chmod would follow them and change the target.
    if (S_ISREG(st.st_mode))
        restrict(file, st);
}

void restrictIfPresent(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(file.constData(), &st) == 0 && S_ISREG(st.st_mode))
        restrict(file, st);
}

} // namespace lumivanta::private_files
