/*
 * Installs a Qt message handler that keeps warnings and worse in one file-wide list, and fails the
 * running test from the destructor if that list is not empty. Guards share the list, so creating a
 * second one empties it for both.
 */
#include "tests/support/warning_guard.h"

#include <gtest/gtest.h>

namespace lumivanta::test {

namespace {
QStringList collected;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The offscreen platform says so for every shown window.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        collected.append(message);
}
} // namespace

WarningGuard::WarningGuard() : _previous(qInstallMessageHandler(collect))
{
    collected.clear();
}

WarningGuard::~WarningGuard()
{
    qInstallMessageHandler(_previous);
    EXPECT_TRUE(collected.isEmpty()) << "Qt warned: " << collected.join(QStringLiteral(" | ")).toStdString();
}

const QStringList &WarningGuard::warnings() const
{
    return collected;
}

} // namespace lumivanta::test
