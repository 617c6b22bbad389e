#pragma once
// The local time zone resolved once per process. With TZ unset, the C library looks at
// /etc/localtime again at every local-time conversion; naming the file in TZ once makes it read
// the zone a single time. The main runtime resolves it again when the system's zone changes.
class QObject;

namespace lumivanta {

// When TZ is unset and /etc/localtime exists, sets TZ to ":/etc/localtime" (the same zone) for
// this process and its children. Returns whether it did.
bool pinLocalTimeZone();

// Watches /etc while `owner` lives and reads the zone again when /etc/localtime changes.
void followLocalTimeZoneChanges(QObject *owner);

} // namespace lumivanta
