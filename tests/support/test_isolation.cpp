#include "tests/support/test_isolation.h"

#include "app/main/error_handlers.h"
#include "app/utils/app_config.h"
#include "app/utils/app_log.h"
#include "app/utils/service_locator.h"
#include "core/clock.h"
#include "core/errors.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace lumivanta::test {

bool takeExpectedWarning(const QString &message);

namespace {
std::mutex messagesMutex; // Qt may report from any thread
QStringList unexpectedMessages;
std::vector<ExpectQtWarning *> expectations;
QtMessageHandler printer = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (printer)
        printer(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    // The offscreen platform says so for every shown window.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (takeExpectedWarning(message))
        return;
    std::lock_guard lock(messagesMutex);
    unexpectedMessages.append(message);
}

QStringList takeUnexpectedMessages()
{
    std::lock_guard lock(messagesMutex);
    QStringList taken;
    taken.swap(unexpectedMessages);
    return taken;
}

std::map<std::string, std::string> environment()
{
    std::map<std::string, std::string> variables;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos)
            variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

void restoreEnvironment(const std::map<std::string, std::string> &saved)
{
    for (const auto &[name, value] : environment()) {
        if (!saved.count(name))
            ::unsetenv(name.c_str());
    }
    for (const auto &[name, value] : saved)
        ::setenv(name.c_str(), value.c_str(), 1);
    ::tzset();
}

// The scratch folder of the whole run: HOME and the XDG folders keep their paths (code may keep
// them), their contents are made anew for every test.
QTemporaryDir &scratch()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/lumivanta-test-XXXXXX")); // removed at exit
    return dir;
}

void makeScratchFolders()
{
    const QString root = scratch().path();
    QDir(root + QStringLiteral("/home")).removeRecursively();
    QDir(root + QStringLiteral("/run")).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/home"));
    QDir().mkpath(root + QStringLiteral("/run"));
    QFile::setPermissions(root + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

class TestIsolation final : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        takeUnexpectedMessages(); // what came between tests was printed; it belongs to none of them
        _environment = environment();
        makeScratchFolders();
        resetShared();
        wait(AppLog::init(QStringLiteral("main")));
    }

    // Runs before the result is printed, so a failure found here shows with the test.
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        // What the test left to delete goes now, while its files and its log are still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        wait(AppLog::flush());
        const QStringList unexpected = takeUnexpectedMessages();
        if (!unexpected.isEmpty())
            ADD_FAILURE() << "Qt warned: " << unexpected.join(QStringLiteral(" | ")).toStdString();
        resetShared();
        restoreEnvironment(_environment);
    }

    static void resetShared()
    {
        getIt().resetForTests();
        setClock(nullptr);
        setUncaughtErrorHandler({});
        setToolkitErrorHandler({});
        AppLog::setCrashReporter(nullptr);
        AppConfig::initializeWith(BundleInfo{});
    }

    std::map<std::string, std::string> _environment;
};
} // namespace

QStringList qtWarningsSoFar()
{
    std::lock_guard lock(messagesMutex);
    return unexpectedMessages;
}

bool takeExpectedWarning(const QString &message)
{
    std::lock_guard lock(messagesMutex);
    for (ExpectQtWarning *expected : expectations) {
        if (expected->_pattern.match(message).hasMatch()) {
            ++expected->_seen;
            return true;
        }
    }
    return false;
}

ExpectQtWarning::ExpectQtWarning(const QString &pattern) : _pattern(pattern)
{
    std::lock_guard lock(messagesMutex);
    expectations.push_back(this);
}

ExpectQtWarning::~ExpectQtWarning()
{
    int seen = 0;
    {
        std::lock_guard lock(messagesMutex);
        std::erase(expectations, this);
        seen = _seen;
    }
    EXPECT_GT(seen, 0) << "Qt did not warn: " << _pattern.pattern().toStdString();
}

void installTestIsolation()
{
    // Never the real home.
    const QByteArray root = QFile::encodeName(scratch().path());
    qputenv("HOME", root + "/home");
    qputenv("XDG_DATA_HOME", root + "/home/.local/share");
    qputenv("XDG_CONFIG_HOME", root + "/home/.config");
    qputenv("XDG_CACHE_HOME", root + "/home/.cache");
    qputenv("XDG_RUNTIME_DIR", root + "/run");
    makeScratchFolders();
    printer = qInstallMessageHandler(handleMessage);
    // Appended after the result printer: its end-of-test step runs first.
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestIsolation);
}

} // namespace lumivanta::test
