/*
 * Checks the helpers that keep files private to one user: a bounded read of small files, and the
 * creation and tightening of folders and files. The tests set up entries on disk, call a helper,
 * then compare the content or the permission bits. Reads have three outcomes: content, none for a
 * missing entry, or an AppError.
 */
#include "platform/private_files.h"

#include "core/errors.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumivanta;

namespace {
// Emptying and refilling an existing file leaves its permission bits alone, which the mode checks
// rely on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

unsigned mode(const QString &path)
{
    // lstat looks at the entry itself and does not follow a link. The mask leaves only the
    // permission bits, and 0 stands for an entry that could not be examined.
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}
} // namespace

TEST(PrivateFiles, small_files_are_read_only_when_regular_and_small_and_never_block)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    writeFile(target, "show_window");
    // The limit is inclusive: 4096 bytes are read, 4097 throw instead of being cut short. A link
    // fails even if its target is a small regular file, and a dangling one is an error rather than
    // "nothing there".
    const struct
    {
        const char *name;
        std::function<void(const QString &)> make;
        std::optional<QByteArray> content; // none: nothing there
        bool fails;
    } cases[] = {
        {"nothing there", [](const QString &) {}, std::nullopt, false},
        {"a regular file", [](const QString &p) { writeFile(p, "4242\n"); }, QByteArray("4242\n"), false},
        {"an empty file", [](const QString &p) { writeFile(p, ""); }, QByteArray(), false},
        {"exactly the limit", [](const QString &p) { writeFile(p, QByteArray(4096, '7')); }, QByteArray(4096, '7'), false},
        {"over the limit", [](const QString &p) { writeFile(p, QByteArray(4097, '7')); }, std::nullopt, true},
        {"a link to a regular file", [&](const QString &p) { QFile::link(target, p); }, std::nullopt, true},
        {"a dangling link", [&](const QString &p) { QFile::link(dir.filePath(QStringLiteral("gone")), p); }, std::nullopt, true},
        {"a FIFO", [](const QString &p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }, std::nullopt, true},
        {"a folder", [](const QString &p) { QDir().mkpath(p); }, std::nullopt, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        c.make(path);
        // Guards mainly the FIFO case: opening one for reading in the usual way blocks until a
        // writer turns up, and here none does.
        QElapsedTimer elapsed;
        elapsed.start();
        if (c.fails) {
            EXPECT_THROW(private_files::readSmallFile(path), AppError);
        } else {
            EXPECT_EQ(private_files::readSmallFile(path), c.content);
        }
        EXPECT_LT(elapsed.elapsed(), 1000);
    }
}

TEST(PrivateFiles, folders_and_files_are_made_for_this_user_only_and_others_left_alone)
{
    QTemporaryDir dir;
    const QString parent = dir.filePath(QStringLiteral("share"));
    QDir().mkpath(parent);
    ::chmod(QFile::encodeName(parent).constData(), 0755);

    const QString folder = parent + QStringLiteral("/new/lumivanta");
    // Two levels are missing, "new" and "lumivanta", and both must come out as 0700, not just the
    // last one.
    private_files::ensureFolder(folder);
    EXPECT_EQ(mode(folder), 0700u);
    EXPECT_EQ(mode(parent + QStringLiteral("/new")), 0700u);
    EXPECT_EQ(mode(parent), 0755u) << "an existing parent keeps its mode";

    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // Unlike a parent, the named folder itself is tightened again when it already exists, here
    // from 0755 to 0700.
    private_files::ensureFolder(folder);
    EXPECT_EQ(mode(folder), 0700u);

    const QString file = folder + QStringLiteral("/lumivanta.db");
    private_files::ensureFile(file);
    EXPECT_EQ(mode(file), 0600u);
    EXPECT_EQ(QFileInfo(file).size(), 0);
    // Gives the file something to lose, so that the second ensureFile shows that it corrects the
    // mode without emptying the file.
    writeFile(file, "content");
    ::chmod(QFile::encodeName(file).constData(), 0644);
    private_files::ensureFile(file);
    EXPECT_EQ(mode(file), 0600u);
    private_files::restrictIfPresent(file + QStringLiteral("-wal")); // nothing there: nothing happens
    EXPECT_FALSE(private_files::entryExists(file + QStringLiteral("-wal")));

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("content"));
    // A regular file where a folder is wanted is an error, both as the last part of the path and
    // further up in it.
    EXPECT_THROW(private_files::ensureFolder(file), AppError);
    EXPECT_THROW(private_files::ensureFolder(file + QStringLiteral("/below")), AppError);
}
