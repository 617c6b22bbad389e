#pragma once
// Well-known folders of the current user (XDG base directories).
#include <QString>

namespace lumivanta::folders {

// $XDG_DATA_HOME/lumivanta (default ~/.local/share/lumivanta); not created here.
QString applicationSupport();
// The user's documents folder (XDG documents, default ~/Documents).
QString documents();
// The system's temporary folder.
QString temporary();
// $XDG_CONFIG_HOME (default ~/.config).
QString configHome();
// $XDG_CACHE_HOME when it is an absolute path, else ~/.cache.
QString cacheHome();
// Per-user runtime folder for lock files and sockets: $XDG_RUNTIME_DIR/lumivanta, created 0700;
// without XDG_RUNTIME_DIR, <cache home>/lumivanta, 0700. Throws AppError when the folder cannot be
// made private to this user (another user owns it, it is a link, or it is not 0700).
QString runtime();

} // namespace lumivanta::folders
