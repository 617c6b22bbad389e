/*
 * Builds the one hub that carries the channels between runtimes and opens the extra windows, and
 * lets the main runtime go on when the hub cannot listen.
 */
#include "runner/window_hub_start.h"

#include "app/utils/app_log.h"
#include "core/console.h"
#include "platform/folders.h"

#include <QCoreApplication>

namespace lumivanta {

WindowHub::Options windowHubOptions()
{
    WindowHub::Options options;
    options.program = QCoreApplication::applicationFilePath();
    options.warn = [](const QString &text) { AppLog::warn(QStringLiteral("window"), text); };
    return options;
}

void addWindowHub(PlatformFacilities &facilities, WindowHub::Options options)
{
    auto *hub = new WindowHub(std::move(options));
    try {
        hub->listen(folders::runtime());
    } catch (const std::exception &e) {
        consoleLine(QStringLiteral("⚠️ No window hub: %1").arg(errorText(e)));
    }
    // Set even after a failed listen, and both answer with the same hub.
    facilities.windowChannels = [hub]() -> WindowMessenger * { return hub; };
    facilities.extraWindows = [hub]() -> ExtraWindows * { return hub; };
}

} // namespace lumivanta
