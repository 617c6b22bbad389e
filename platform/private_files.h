#pragma once
// Files and folders of this user that no other local user may read: the data and configuration
// folders, the database and the preferences, and the small files of the runtime folder.
#include <QByteArray>
#include <QString>
#include <optional>

namespace lumivanta::private_files {

// What readSmallFile reads at most.
inline constexpr qsizetype kSmallFileLimit = 4096;

// Whether anything, a dangling link included, is at `path`.
bool entryExists(const QString &path);

// The content of the regular file at `path`, or none when nothing is there. Opens without
// following a link and without blocking (a FIFO never stalls the caller). Throws AppError when
// the entry is a link or not a regular file, holds more than `limit` bytes, or cannot be read.
std::optional<QByteArray> readSmallFile(const QString &path, qsizetype limit = kSmallFileLimit);

// Creates the folder `path`, and any missing parents, with mode 0700; an existing folder of this
// user loses the access of others. Throws AppError when it cannot be created or is not a folder.
void ensureFolder(const QString &path);

// Creates `path` empty with mode 0600 when nothing is there (so what writes it later keeps that
// mode); an existing file of this user loses the access of others. Throws AppError on failure.
void ensureFile(const QString &path);

// Takes the access of others from an existing file of this user; does nothing when absent.
void restrictIfPresent(const QString &path);

} // namespace lumivanta::private_files
