/*
 * Checks how the window argument selects a runtime role with its log tag, and how the release tag
 * is put together from bundle metadata.
 */
#include "app/main/runtime_role.h"
#include "app/utils/app_config.h"

#include <gtest/gtest.h>

using namespace lumivanta;

TEST(RuntimeRole, chooses_the_role_from_the_window_argument)
{
    const struct
    {
        const char *argument;
        RuntimeRole role;
        const char *tag;
    } cases[] = {
        {"", RuntimeRole::mainApp, "main"},
        {"multi_window|0,0|1|en|dark", RuntimeRole::breakOverlay, "break"},
        {"quick_window|de|e30", RuntimeRole::reminderPopup, "reminder"},
        {"multi_window|quick_window", RuntimeRole::reminderPopup, "reminder"},
        {"something else", RuntimeRole::mainApp, "main"},
    };
    for (const auto &c : cases) {
        const RuntimeRole role = roleForArgument(QString::fromUtf8(c.argument));
        EXPECT_EQ(role, c.role) << c.argument;
        EXPECT_EQ(logTagFor(role), QString::fromUtf8(c.tag)) << c.argument;
    }
}

TEST(AppConfig, release_tag_falls_back_without_bundle_metadata)
{
    // Empty metadata must still give a complete tag, with version 1.0.0 and build 1. The second
    // call replaces these values, giving version 2.3.4 and build 57 in the same name@version+build
    // form.
    AppConfig::initializeWith({});
    EXPECT_EQ(AppConfig::sentryRelease(), QStringLiteral("lumivanta@1.0.0+1"));
    EXPECT_EQ(AppConfig::appName(), QStringLiteral("Lumivanta"));
    AppConfig::initializeWith({QStringLiteral("Lumivanta"), QStringLiteral("2.3.4"), QStringLiteral("57")});
    EXPECT_EQ(AppConfig::sentryRelease(), QStringLiteral("lumivanta@2.3.4+57"));
}
