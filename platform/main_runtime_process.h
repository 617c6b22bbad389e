#pragma once
// Whether a process id belongs to a running main runtime of this program, read from /proc.
#include <QByteArray>
#include <optional>
#include <sys/types.h>

namespace lumivanta {

// True when `pid` is a live process other than this one, of the user `uid`, whose executable's
// file name is "lumivanta" (whatever folder it was started from) and whose command line is not
// that of a child runtime ("--window-id"). Never fails: anything unreadable answers false.
bool isMainRuntimeProcess(qint64 pid, uid_t uid);

// The process id a lock file holds: its text, white space trimmed at both ends, as a whole number.
std::optional<qint64> lockedProcessId(const QByteArray &lockContent);

} // namespace lumivanta
