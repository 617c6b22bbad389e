#include "platform/fatal_signals.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

using namespace lumivanta;

namespace {
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

TEST(FatalSignals, a_fatal_signal_writes_one_log_line_and_a_report_then_ends_the_process_by_that_signal)
{
    const struct
    {
        int signal;
        const char *name;
    } cases[] = {{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("lumivanta.log"));
        const QString reports = dir.filePath(QStringLiteral("crashes"));
        {
            QFile earlier(log);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("an earlier line\n");
        }
        EXPECT_EXIT(
            {
                installFatalSignalHandlers();
                setFatalCrashLog(log, QStringLiteral("break"));
                setFatalCrashReports(reports);
                std::raise(c.signal);
            },
            testing::KilledBySignal(c.signal), "");

        const QStringList lines = readText(log).split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 3) << readText(log).toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("an earlier line"));
        static const QRegularExpression format(
            QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}) ERROR \\[break\\] crash: fatal signal (\\w+)$"));
        const QRegularExpressionMatch m = format.match(lines[1]);
        ASSERT_TRUE(m.hasMatch()) << lines[1].toStdString();
        EXPECT_EQ(m.captured(2), QString::fromLatin1(c.name));
        const QDateTime written = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        EXPECT_LT(std::abs(written.secsTo(QDateTime::currentDateTime())), 60) << m.captured(1).toStdString();

        const std::vector<FatalCrashReport> left = takeFatalCrashReports(reports);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].type, QString::fromLatin1(c.name));
        EXPECT_EQ(left[0].message, QStringLiteral("fatal signal ") + QString::fromLatin1(c.name));
        EXPECT_FALSE(left[0].stack.isEmpty());
        EXPECT_TRUE(QDir(reports).isEmpty()) << "a report is taken once";
    }
}

TEST(FatalSignals, without_a_report_folder_only_the_line_is_written)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("lumivanta.log"));
    EXPECT_EXIT(
        {
            installFatalSignalHandlers();
            setFatalCrashLog(log, QStringLiteral("main"));
            setFatalCrashReports({});
            std::raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "");
    EXPECT_TRUE(readText(log).contains(QStringLiteral(" ERROR [main] crash: fatal signal SIGSEGV\n")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("lumivanta.log")});
}
