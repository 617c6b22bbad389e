/*
 * Tests the launcher against small shell scripts in place of the desktop's own xdg-open and
 * xdg-mime. PATH points at a temporary folder, so a program exists only once a test has added it.
 * Tests add or replace scripts between calls on one launcher, which therefore must not hold on to
 * an earlier lookup.
 */
#include "core/errors.h"
#include "platform/xdg_url_launcher.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {

// A PATH holding only stub xdg-open and xdg-mime scripts, for the life of the object.
class StubPath
{
public:
    // The old PATH is read in the initialiser, before the body overwrites it. PATH belongs to the
    // whole process, so two of these must not overlap in different threads.
    StubPath() : _saved(qgetenv("PATH")) { qputenv("PATH", _dir.path().toUtf8()); }
    ~StubPath() { qputenv("PATH", _saved); }
    void add(const QString &name, const QString &body)
    {
        // Opening for writing empties an existing file, so adding a name again replaces the stub.
        QFile file(_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString opened() const
    {
        // Null when no stub has written the file; trimming drops the newline that echo adds.
        QFile file(_dir.filePath(QStringLiteral("opened")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }
    QString dir() const { return _dir.path(); }

private:
    QTemporaryDir _dir;
    QByteArray _saved;
};

const QUrl kWeb(QStringLiteral("https://lumivanta.app/terms"));
const QUrl kMail(QStringLiteral("mailto:support@lumivanta.app"));

TEST(XdgUrlLauncher, succeeds_only_when_xdg_open_exits_with_status_zero)
{
    StubPath path;
    XdgUrlLauncher launcher;
    EXPECT_FALSE(test::wait(launcher.canLaunch(kWeb))) << "no xdg-open";

    // arg() fills in %1 with the folder, while $1 is left for the shell as the link passed to the
    // script.
    path.add(QStringLiteral("xdg-open"), QStringLiteral("echo \"$1\" > '%1/opened'; exit 0").arg(path.dir()));
    EXPECT_TRUE(test::wait(launcher.canLaunch(kWeb)));
    // The file is read right after this, so launch() may finish only once the script has exited.
    test::wait(launcher.launch(kWeb));
    EXPECT_EQ(path.opened(), kWeb.toString());

    path.add(QStringLiteral("xdg-open"), QStringLiteral("exit 3"));
    try {
        test::wait(launcher.launch(kWeb));
        // Reached only when launch() did not throw.
        ADD_FAILURE() << "a failed xdg-open counts as opened";
    } catch (const AppError &e) {
        EXPECT_EQ(errorText(e), QStringLiteral("xdg-open exited with status 3"));
    }
}

TEST(XdgUrlLauncher, a_mail_link_needs_a_registered_mail_program)
{
    StubPath path;
    XdgUrlLauncher launcher;
    path.add(QStringLiteral("xdg-open"), QStringLiteral("exit 0"));
    EXPECT_FALSE(test::wait(launcher.canLaunch(kMail))) << "no xdg-mime";
    // A successful exit is not enough: without a program name in the output, no mail program
    // counts as registered.
    path.add(QStringLiteral("xdg-mime"), QStringLiteral("exit 0"));
    EXPECT_FALSE(test::wait(launcher.canLaunch(kMail))) << "no mail program";
    path.add(QStringLiteral("xdg-mime"), QStringLiteral("echo mail.desktop"));
    EXPECT_TRUE(test::wait(launcher.canLaunch(kMail)));
}

} // namespace
