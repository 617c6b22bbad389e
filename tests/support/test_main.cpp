// Test entry: an offscreen QApplication, scratch folders made anew for every test, and one Qt
// message handler that fails the test that caused a warning.
#include "tests/support/test_isolation.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    ::testing::InitGoogleMock(&argc, argv);
    lumivanta::test::installTestIsolation();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
