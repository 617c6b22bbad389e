/*
 * Answers the launch-at-startup channel with a login item built on the default entry file, which
 * starts the running program.
 */
#include "runner/launch_at_startup_channel.h"

#include "platform/launch_at_startup_handler.h"
#include "platform/xdg_autostart_login_item.h"

namespace lumivanta {

void registerLaunchAtStartupChannel()
{
    MethodChannel channel(QStringLiteral("launch_at_startup"), hostMessenger());
    channel.setMethodCallHandler(launchAtStartupHandler(std::make_shared<XdgAutostartLoginItem>()));
}

} // namespace lumivanta
