/*
 * Checks starting at login on two levels: the desktop entry that XdgAutostartLoginItem writes and
 * removes, and the launch_at_startup channel that controls a login item by method calls. The entry
 * tests work directly on a path in a temporary folder. The channel tests go through HostChannel,
 * where a call travels from the client over an in-process messenger to the handler and its login
 * item, and returns as a value or an exception. A fake login item stands in for the disk where
 * changes are counted or a failure is needed.
 */
#include "platform/launch_at_startup_handler.h"
#include "platform/xdg_autostart_login_item.h"
#include "tests/support/fake_login_item.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes any CBOR value rather than a bool, so that tests can also send wrong types under the right
// key.
QCborMap setEnabledArgument(QCborValue value)
{
    QCborMap m;
    m.insert(QStringLiteral("setEnabledValue"), value);
    return m;
}

// The host's channel over a given login item, and a client of it.
struct HostChannel
{
    explicit HostChannel(std::shared_ptr<LoginItem> item)
    {
        // This channel object is a temporary and is gone after the statement, so the handler has
        // to stay registered with the messenger by itself for later calls to be answered.
        MethodChannel(QStringLiteral("launch_at_startup"), messenger).setMethodCallHandler(launchAtStartupHandler(std::move(item)));
    }
    QCborValue call(const char *method, QCborValue argument = QCborValue(QCborValue::Null))
    {
        // Waits for the reply, so an error answer surfaces here as an exception the test can
        // catch.
        return test::wait(client.invokeMethod(QString::fromLatin1(method), argument));
    }
    // Has to be declared before client, because members are initialised in declaration order and
    // client is built from it.
    InProcessMessenger messenger;
    MethodChannel client{QStringLiteral("launch_at_startup"), messenger};
};
} // namespace

TEST(XdgAutostartLoginItem, exec_value_quotes_the_path_by_desktop_entry_rules)
{
    // Two layers of escaping add up. Quoting puts a backslash before a quote, dollar sign,
    // backtick or backslash, and the string rules of desktop entries then double each backslash,
    // so one backslash in the path ends up as four. A percent sign is doubled so that it is not
    // taken for a field code such as %f, and a line break becomes the two characters \n, which
    // keeps the value on one line.
    const struct
    {
        QString path;
        QString exec;
    } cases[] = {
        {QStringLiteral("/usr/bin/lumivanta"), QStringLiteral(R"("/usr/bin/lumivanta")")},
        {QStringLiteral("/opt/My Apps/lumivanta"), QStringLiteral(R"("/opt/My Apps/lumivanta")")},
        {QStringLiteral(R"(/opt/it"s/lumivanta)"), QStringLiteral(R"("/opt/it\\"s/lumivanta")")},
        {QStringLiteral("/opt/$HOME/`id`/lumivanta"), QStringLiteral(R"("/opt/\\$HOME/\\`id\\`/lumivanta")")},
        {QStringLiteral(R"(/opt/a\b/lumivanta)"), QStringLiteral(R"("/opt/a\\\\b/lumivanta")")},
        {QStringLiteral("/opt/100%/lumivanta %f"), QStringLiteral(R"("/opt/100%%/lumivanta %%f")")},
        {QStringLiteral("/opt/new\nline/lumivanta"), QStringLiteral(R"("/opt/new\nline/lumivanta")")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(XdgAutostartLoginItem::execValue(c.path), c.exec) << c.path.toStdString();
}

TEST(XdgAutostartLoginItem, entry_is_written_on_enable_and_removed_on_disable)
{
    QTemporaryDir dir;
    // The autostart folder is missing at first, so enabling has to create it along with the entry.
    const QString entry = dir.filePath(QStringLiteral("autostart/lumivanta.desktop"));
    XdgAutostartLoginItem item(entry, QStringLiteral("/opt/My Apps/lumivanta"));
    EXPECT_FALSE(item.isEnabled());

    item.setEnabled(true);
    EXPECT_TRUE(item.isEnabled());
    const QByteArray text = readFile(entry);
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    // The line breaks on both sides pin the whole line, so a longer key or a value with extra
    // arguments would not match.
    EXPECT_TRUE(text.contains("\nExec=\"/opt/My Apps/lumivanta\"\n"));
    // Shown by session settings with the application's icon and what it does.
    EXPECT_TRUE(text.contains("\nIcon=lumivanta\n"));
    EXPECT_TRUE(text.contains("\nComment=Focus timer with breaks"));

    item.setEnabled(false);
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(item.isEnabled());
    item.setEnabled(false); // nothing to remove
}

TEST(XdgAutostartLoginItem, a_hidden_entry_counts_as_off_and_enabling_replaces_it)
{
    QTemporaryDir dir;
    const QString entry = dir.filePath(QStringLiteral("lumivanta.desktop"));
    // Either key alone must switch the entry off, so the mere existence of the file does not
    // decide isEnabled(). In the second round, opening for writing clears the entry that the first
    // round enabled.
    for (const QByteArray &off : {QByteArray("Hidden=true"), QByteArray("X-GNOME-Autostart-enabled=false")}) {
        QFile f(entry);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\nExec=old\n" + off + "\n");
        // Closing flushes the buffered text; without it the login item could read an empty file.
        f.close();
        XdgAutostartLoginItem item(entry, QStringLiteral("/usr/bin/lumivanta"));
        EXPECT_FALSE(item.isEnabled()) << off.constData();
        item.setEnabled(true);
        EXPECT_TRUE(item.isEnabled()) << off.constData();
        EXPECT_TRUE(readFile(entry).contains("Exec=\"/usr/bin/lumivanta\"")) << off.constData();
    }
}

TEST(XdgAutostartLoginItem, an_entry_that_cannot_be_written_throws)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("autostart")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder belongs
    blocker.close();
    XdgAutostartLoginItem item(dir.filePath(QStringLiteral("autostart/lumivanta.desktop")), QStringLiteral("/usr/bin/lumivanta"));
    EXPECT_THROW(item.setEnabled(true), AppError);
    // A failed enable must not leave the item reporting itself as on.
    EXPECT_FALSE(item.isEnabled());
}

TEST(LaunchAtStartupChannel, drives_the_autostart_entry)
{
    QTemporaryDir dir;
    const QString entry = dir.filePath(QStringLiteral("autostart/lumivanta.desktop"));
    HostChannel host(std::make_shared<XdgAutostartLoginItem>(entry, QStringLiteral("/usr/bin/lumivanta")));

    EXPECT_EQ(host.call("launchAtStartupIsEnabled"), QCborValue(false));
    // Success is answered with null, so the effect has to be checked on the file and through a
    // separate query.
    EXPECT_TRUE(host.call("launchAtStartupSetEnabled", setEnabledArgument(true)).isNull());
    EXPECT_TRUE(QFile::exists(entry));
    EXPECT_EQ(host.call("launchAtStartupIsEnabled", setEnabledArgument(false)), QCborValue(true)); // argument ignored
    EXPECT_TRUE(host.call("launchAtStartupSetEnabled", setEnabledArgument(false)).isNull());
    EXPECT_FALSE(QFile::exists(entry));
}

TEST(LaunchAtStartupChannel, set_enabled_needs_a_boolean_and_changes_nothing_otherwise)
{
    auto item = std::make_shared<test::FakeLoginItem>();
    HostChannel host(item);

    EXPECT_TRUE(host.call("launchAtStartupSetEnabled").isNull()); // no argument: empty reply
    // An empty map, a string and the integer 1: nothing is converted to a boolean, not even 1.
    const QCborValue bad[] = {QCborMap(), setEnabledArgument(QStringLiteral("yes")), setEnabledArgument(1)};
    for (const QCborValue &argument : bad) {
        try {
            host.call("launchAtStartupSetEnabled", argument);
            // Records the failure but carries on, so the remaining arguments are still tried.
            ADD_FAILURE() << "no error for " << argument.toDiagnosticNotation().toStdString();
        } catch (const PlatformException &e) {
            EXPECT_EQ(e.code, QStringLiteral("bad_arguments"));
        }
    }
    // Also covers the call without an argument above, which gets an empty reply but must not touch
    // the item either.
    EXPECT_EQ(item->changes, 0);

    // Set directly on the fake, so that the count stays at 0. Asking for the state the item
    // already has must then succeed without another change.
    item->enabled = true;
    EXPECT_TRUE(host.call("launchAtStartupSetEnabled", setEnabledArgument(true)).isNull());
    EXPECT_EQ(item->changes, 0); // already a login item
}

TEST(LaunchAtStartupChannel, a_change_that_fails_is_answered_with_an_error)
{
    auto item = std::make_shared<test::FakeLoginItem>();
    // The text of the login item's failure must reach the client as the message of the error
    // reply.
    item->failure = QStringLiteral("disk full");
    HostChannel host(item);
    try {
        host.call("launchAtStartupSetEnabled", setEnabledArgument(true));
        FAIL() << "a failed change was answered as success";
    } catch (const PlatformException &e) {
        EXPECT_EQ(e.code, QStringLiteral("login_item_failed"));
        EXPECT_EQ(e.message, QStringLiteral("disk full"));
    }
    EXPECT_FALSE(item->enabled);
}

TEST(LaunchAtStartupChannel, other_methods_are_not_implemented)
{
    HostChannel host(std::make_shared<test::FakeLoginItem>());
    // Names must match exactly: different case, a mere prefix and an empty name are all turned
    // down.
    for (const char *method : {"launchatstartupisenabled", "LaunchAtStartupSetEnabled", "launchAtStartup", ""})
        EXPECT_THROW(host.call(method), MissingPluginException) << method;
}
