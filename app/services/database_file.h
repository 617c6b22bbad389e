#pragma once
// Opening the session store's SQLite file: private to this user and checked before use.
#include <QString>
#include <SQLiteCpp/Database.h>
#include <functional>
#include <memory>

namespace lumivanta {

// Opens (or creates) `file` with mode 0600 in a folder of mode 0700, checks that SQLite can read it, then runs `prepare`
// on it. A file SQLite reports as not a database or as corrupt is renamed, with its journal
// files, to "<file>.corrupt-<epoch ms>" (one warning names both) and a new file takes its place.
// Every other failure throws an AppError that names the file.
std::unique_ptr<SQLite::Database> openDatabaseFile(const QString &file,
                                                   const std::function<void(SQLite::Database &)> &prepare);

} // namespace lumivanta
