/*
 * Derives a runtime's role from a substring of its window argument, and its log tag from that
 * role.
 */
#include "app/main/runtime_role.h"

namespace lumivanta {

RuntimeRole roleForArgument(const QString &argument)
{
    // The first match wins: "multi_window quick_window" is a reminderPopup, and text with neither
    // word is mainApp.
    if (argument.contains(QLatin1String("quick_window")))
        return RuntimeRole::reminderPopup;
    if (argument.contains(QLatin1String("multi_window")))
        return RuntimeRole::breakOverlay;
    return RuntimeRole::mainApp;
}

QString logTagFor(RuntimeRole role)
{
    switch (role) {
    case RuntimeRole::reminderPopup:
        return QStringLiteral("reminder");
    case RuntimeRole::breakOverlay:
        return QStringLiteral("break");
    case RuntimeRole::mainApp:
        break;
    }
    return QStringLiteral("main");
}

} // namespace lumivanta
