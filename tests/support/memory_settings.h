#pragma once
// Real settings over preferences held in memory, with the launch-at-login facility answered by a
// fake login item on the given messenger; initialised, reports of handled errors dropped.
#include "app/services/launch_at_login.h"
#include "app/settings/settings_service.h"
#include "platform/channels/binary_messenger.h"
#include "platform/login_item.h"

#include <memory>

namespace lumivanta::test {

std::unique_ptr<SettingsService> settingsInMemory(std::shared_ptr<PreferencesStore> prefs, std::shared_ptr<LoginItem> loginItem,
                                                  InProcessMessenger &messenger, LaunchAtLogin &launch);

} // namespace lumivanta::test
