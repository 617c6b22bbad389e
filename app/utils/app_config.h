#pragma once
// Configuration of the runtime, read once at start from the bundle metadata.
#include "platform/bundle_info.h"

#include <QCoroTask>

namespace lumivanta {

class AppConfig
{
public:
    static QCoro::Task<> initialize();
    static void initializeWith(BundleInfo info); // tests and initialize()

    static QString appName();      // "Lumivanta" when absent
    static QString version();      // "1.0.0" when absent
    static QString buildNumber();  // "1" when absent
    static QString environment() { return QStringLiteral("production"); }
    static bool isProduction() { return true; }
    // "lumivanta@<version>+<build>"
    static QString sentryRelease();

    // Seven lines on the console.
    static void printConfig();

private:
    static BundleInfo &info();
};

} // namespace lumivanta
