#pragma once
// The last-active time kept in the preferences through the settings service.
#include "app/services/last_active_store.h"

namespace lumivanta {

class SettingsService;

class SettingsLastActiveStore final : public LastActiveStore
{
public:
    explicit SettingsLastActiveStore(SettingsService &settings) : _settings(settings) {}
    std::optional<std::int64_t> readLastActiveMs() override;
    void writeLastActiveMs(std::int64_t ms) override;

private:
    SettingsService &_settings;
};

} // namespace lumivanta
