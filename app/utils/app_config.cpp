/*
 * Keeps the bundle metadata in one static value and derives the name, version, build and release
 * texts from it. Initialization has to come before the getters are used, or they read a
 * default-constructed BundleInfo.
 */
#include "app/utils/app_config.h"

#include <cstdio>

namespace lumivanta {

BundleInfo &AppConfig::info()
{
    static BundleInfo stored;
    return stored;
}

QCoro::Task<> AppConfig::initialize()
{
    initializeWith(readBundleInfo());
    // Nothing is awaited, so the metadata is already stored when the call returns.
    co_return;
}

void AppConfig::initializeWith(BundleInfo i) { info() = std::move(i); }

QString AppConfig::appName() { return info().name.value_or(QStringLiteral("Lumivanta")); }
QString AppConfig::version() { return info().version.value_or(QStringLiteral("1.0.0")); }
QString AppConfig::buildNumber() { return info().buildNumber.value_or(QStringLiteral("1")); }

QString AppConfig::sentryRelease()
{
    return QStringLiteral("lumivanta@%1+%2").arg(version(), buildNumber());
}

void AppConfig::printConfig()
{
    const QStringList lines = {
        QStringLiteral("🔧 App Configuration:"),
        QStringLiteral("   App Name: ") + appName(),
        QStringLiteral("   Version: ") + version(),
        QStringLiteral("   Build: ") + buildNumber(),
        QStringLiteral("   Environment: ") + environment(),
        QStringLiteral("   Is Production: true"),
        QStringLiteral("   Sentry Release: ") + sentryRelease(),
    };
    for (const QString &line : lines)
        std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace lumivanta
