/*
 * Reads and writes the last-active timestamp by forwarding each call to the settings service,
 * keeping no copy here.
 */
#include "app/services/settings_last_active_store.h"

#include "app/settings/settings_service.h"

namespace lumivanta {

std::optional<std::int64_t> SettingsLastActiveStore::readLastActiveMs() { return _settings.lastActiveTimestamp(); }

void SettingsLastActiveStore::writeLastActiveMs(std::int64_t ms) { _settings.writeLastActiveTimestamp(ms); }

} // namespace lumivanta
