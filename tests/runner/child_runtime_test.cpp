/*
 * Checks how a child window's runtime starts: it takes a window id, asks the hub for the argument
 * kept under that id, registers its services in the global locator and opens the popup channel.
 * Two hooks record the exit code and the start of the library, so the test process itself keeps
 * running. The locator and the host messenger are shared by the whole process, so what a started
 * runtime leaves there has to be cleared again.
 */
#include "app/utils/service_locator.h"
#include "platform/channels/binary_messenger.h"
#include "platform/host_window.h"
#include "platform/root_view.h"
#include "platform/window_controller.h"
#include "runner/child_runtime.h"
#include "tests/support/fake_window_hub.h"
#include "tests/support/wait.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

// The id may follow as a separate word or after an equals sign, and other options may come before
// it. Only positive numbers count, so 0 and -4 give no id, just like a missing or unreadable
// value.
TEST(ChildRuntime, reads_its_window_id_from_the_command_line)
{
    const struct
    {
        QStringList arguments;
        std::optional<qint64> id;
    } cases[] = {
        {{"--window-id", "3"}, 3},
        {{"-x", "--window-id=12"}, 12},
        {{}, std::nullopt},
        {{"--window-id"}, std::nullopt},
        {{"--window-id", "abc"}, std::nullopt},
        {{"--window-id", "0"}, std::nullopt},
        {{"--window-id", "-4"}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(windowIdArgument(c.arguments), c.id) << c.arguments.join(' ').toStdString();
}

TEST(ChildRuntime, fetches_its_argument_from_the_hub_and_gets_its_facilities_and_popup_channel)
{
    auto hub = std::make_shared<test::FakeWindowHub>();
    hub->arguments.insert(5, QStringLiteral("quick_window|de|eyJpZCI6InBvc3R1cmUifQ=="));
    QList<int> exits;
    QStringList libraryArguments;
    bool libraryRan = false;
    ChildRuntimeHooks hooks{[&](int code) { exits.append(code); },
                            [&](QStringList arguments) {
                                libraryRan = true;
                                libraryArguments = arguments;
                            }};
    test::wait(startChildRuntime(hub, 5, {QStringLiteral("--window-id"), QStringLiteral("5")}, hooks));

    EXPECT_EQ(hub->asked, QList<qint64>({5}));
    EXPECT_TRUE(libraryRan);
    EXPECT_EQ(libraryArguments, QStringList({"--window-id", "5"}));
    const WindowController &controller = getIt().get<WindowController>();
    EXPECT_EQ(controller.windowId(), 5);
    // The text must arrive unchanged, with its separators still in place.
    EXPECT_EQ(controller.arguments(), QStringLiteral("quick_window|de|eyJpZCI6InBvc3R1cmUifQ=="));
    EXPECT_TRUE(getIt().isRegistered<HostWindow>());
    EXPECT_TRUE(getIt().isRegistered<RootView>());

    MethodChannel popup(QStringLiteral("lumivanta/popup"), hostMessenger());
    // Only the type matters here: a boolean shows that the popup handler is installed, as a
    // channel without one would throw MissingPluginException.
    EXPECT_TRUE(test::wait(popup.invokeMethod(QStringLiteral("tookFocus"))).isBool());
    EXPECT_TRUE(exits.isEmpty());

    hub->drop();
    EXPECT_EQ(exits, QList<int>({0})) << "a child whose hub goes away ends itself";
    // Handler and registrations would otherwise outlive this test, and the next one expects that
    // no WindowController is registered.
    MethodChannel(QStringLiteral("lumivanta/popup"), hostMessenger()).setMethodCallHandler({});
    getIt().resetForTests();
}

TEST(ChildRuntime, ends_with_an_error_when_the_hub_does_not_know_the_window)
{
    auto hub = std::make_shared<test::FakeWindowHub>();
    QList<int> exits;
    bool libraryRan = false;
    test::wait(startChildRuntime(hub, 9, {}, {[&](int code) { exits.append(code); }, [&](QStringList) { libraryRan = true; }}));
    // The hub holds no argument for window 9, so the start ends with code 1 before the library
    // runs or the controller is registered. Losing the hub after a good start gives code 0
    // instead.
    EXPECT_EQ(exits, QList<int>({1}));
    EXPECT_FALSE(libraryRan);
    EXPECT_FALSE(getIt().isRegistered<WindowController>());
}
