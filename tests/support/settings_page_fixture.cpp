/*
 * Sets up settings over in-memory preferences and a fake login item, then lets tests click widgets
 * and wait for queued replies. Uncaught errors are gathered from construction on and checked in
 * TearDown; the previous handler returns on destruction.
 */
#include "tests/support/settings_page_fixture.h"

#include "tests/support/memory_settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

namespace lumivanta::test {

SettingsPageTest::SettingsPageTest()
{
    _previousHandler = setUncaughtErrorHandler([this](std::exception_ptr error, const QString &) {
        uncaught << errorText(error);
        return true;
    });
    settings = settingsInMemory(prefs, loginItem, messenger, launch);
}

SettingsPageTest::~SettingsPageTest() { setUncaughtErrorHandler(_previousHandler); }

void SettingsPageTest::TearDown() { EXPECT_TRUE(uncaught.isEmpty()) << uncaught.join(QLatin1Char('\n')).toStdString(); }

void SettingsPageTest::settleLoginItem(bool wanted) const
{
    // 250 rounds of the default 20 ms make the five seconds; a login item already as wanted costs
    // no wait.
    for (int i = 0; i < 250 && loginItem->enabled != wanted; ++i)
        settle();
}

void SettingsPageTest::settle(int ms)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void SettingsPageTest::tap(QWidget *target)
{
    const QPointF centre = QRectF(target->rect()).center();
    // `buttons` holds the state after the event: left is down on the press, none on the release.
    QMouseEvent press(QEvent::MouseButtonPress, centre, target->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, centre, target->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace lumivanta::test
