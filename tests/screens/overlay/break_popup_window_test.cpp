/*
 * Checks how a break window's launch arguments are read, then drives the break overlay over method
 * channels within one process. Calls to the overlay go out on a channel named after its monitor
 * id, and its own calls come back on "main", where the fixture notes them in order. A test has to
 * make the overlay before calling it and use the same id for both. What the overlay does to its
 * window lands in a timeline and its messages in a log, from which the tests read order and
 * counts.
 */
#include "app/l10n/locale_frame.h"
#include "app/main/break_window.h"
#include "app/screens/overlay/break_popup_window.h"
#include "tests/support/captured_stdout.h"
#include "tests/support/fake_host_window.h"
#include "tests/support/in_process_window_messenger.h"
#include "tests/support/log_text.h"
#include "tests/support/timeline.h"
#include "tests/support/wait.h"

#include "app/screens/break_widget.h"
#include "app/utils/app_theme.h"
#include "app/utils/theme_style.h"

#include <QApplication>
#include <QCborMap>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {

// The timeline is declared before the window that writes to it. An overlay made in a test body is
// destroyed before the fixture's members, so the pointers handed to it stay valid throughout its
// life.
class BreakOverlayTest : public ::testing::Test
{
protected:
    BreakOverlayTest()
    {
        test::startLog();
        // The log may already hold lines of earlier tests. Remembering its length lets log()
        // return only what came after, so messages can be counted.
        _logStart = test::logText().size();
        // Has to be in place before an overlay is made, since that registers itself with main. The
        // channel object is gone after this statement; the handler stays with channels.
        MethodChannel(QStringLiteral("main"), channels).setMethodCallHandler([this](MethodCall call) -> QCoro::Task<QCborValue> {
            // Method and argument become one string, such as "focus null" for a call without an
            // argument.
            mainCalls << call.method + QLatin1Char(' ') + call.argument.toDiagnosticNotation();
            co_return QCborValue();
        });
    }

    std::unique_ptr<BreakPopupWindow> make(int monitorId = 7, QString language = QStringLiteral("en"))
    {
        auto overlay = std::make_unique<BreakPopupWindow>(monitorId, language, &theme, BreakPopupWindow::Deps{&channels, &window});
        // Lets the event loop run briefly, so that the register call has arrived before the test
        // looks at mainCalls.
        QTest::qWait(5);
        return overlay;
    }
    QCborValue call(int monitorId, const QString &method, QCborValue argument = QCborValue())
    {
        MethodChannel channel(QStringLiteral("sub_window_%1").arg(monitorId), channels);
        const QCborValue reply = test::wait(channel.invokeMethod(method, argument));
        QTest::qWait(5);
        return reply;
    }
    // Takes the numbers as QCborValue, so that a test can also send a wrong type, such as the
    // string "20".
    static QCborMap update(QCborValue remaining, QCborValue total, QString type)
    {
        QCborMap m;
        m.insert(QStringLiteral("remainingSeconds"), remaining);
        m.insert(QStringLiteral("totalSeconds"), total);
        m.insert(QStringLiteral("type"), type);
        return m;
    }
    QString log() const { return test::logText().mid(_logStart); }

    LocaleFrame frame{LocaleFrame::secondaryLanguages};
    test::Timeline timeline;
    test::FakeHostWindow window{timeline};
    test::InProcessWindowMessenger channels;
    QProperty<ThemeMode> theme{ThemeMode::light};
    QStringList mainCalls;

private:
    qsizetype _logStart = 0;
};

} // namespace

TEST(BreakWindowArguments, reads_each_field_and_keeps_defaults_for_what_cannot_be_read)
{
    // The fields after the marker are position, monitor id, language and theme. An unreadable id
    // costs only itself: "x" gives -1 while de and dark are kept. A position with too many or
    // blank parts is likewise dropped alone, but one that isn't a number, "abc,0", puts every
    // field back to its default. The theme must be exactly "dark", so "DARK" reads as light, and
    // the language "xx" is passed on as it is.
    const struct
    {
        const char *argument;
        BreakWindowArguments read;
    } cases[] = {
        {"multi_window|1440.0,0.0|7|de|dark", {QPointF(1440, 0), 7, "de", true}},
        {"multi_window|1440.0,0.0|x|de|dark", {QPointF(1440, 0), -1, "de", true}},
        {"multi_window|abc,0|7|de|dark", {std::nullopt, -1, "en", false}},
        {"multi_window", {std::nullopt, -1, "en", false}},
        {"multi_window| |7", {std::nullopt, 7, "en", false}},
        {"multi_window|1,2,3|7|de|light", {std::nullopt, 7, "de", false}},
        {"multi_window| ,5|  |  |dark", {std::nullopt, -1, "en", true}},
        {"multi_window|-1920.0,25.0|3|xx|DARK", {QPointF(-1920, 25), 3, "xx", false}},
    };
    for (const auto &c : cases) {
        // Catches what reading prints for each case; the wording is checked once, after the loop.
        test::CapturedStdout out;
        EXPECT_EQ(readBreakWindowArguments(QString::fromUtf8(c.argument)), c.read) << c.argument;
    }
    test::CapturedStdout out;
    readBreakWindowArguments(QStringLiteral("multi_window|abc,0|7|de|dark"));
    EXPECT_TRUE(out.text().contains(QStringLiteral("⚠️ Error parsing position from arguments \"multi_window|abc,0|7|de|dark\"")));
}

TEST_F(BreakOverlayTest, remaining_times_read_as_minutes_and_seconds)
{
    // Minutes never roll over into hours: 185 is 3 × 60 + 5, and 6000 seconds make 100 minutes,
    // with three digits.
    const std::pair<qint64, const char *> cases[] = {{185, "03:05"}, {59, "00:59"}, {3600, "60:00"}, {6000, "100:00"}, {0, "00:00"}};
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(BreakPopupWindow::formatRemaining(seconds), QString::fromLatin1(text));
}

TEST_F(BreakOverlayTest, registers_and_shows_its_window_once_at_the_first_break_update)
{
    auto overlay = make(7);
    EXPECT_EQ(mainCalls, QStringList({"register {\"monitorId\": 7}"}));
    // Until the first update there is no time to show, so dashes stand in for it.
    EXPECT_EQ(overlay->timeText(), QStringLiteral("--:--"));

    call(7, "timer_update", update(30, 60, "focus"));
    EXPECT_EQ(overlay->timeText(), QStringLiteral("00:30"));
    EXPECT_FALSE(window.visible) << "a focus update never shows the window";

    call(7, "timer_update", update(185, 300, "break"));
    call(7, "timer_update", update(184, 300, "break"));
    EXPECT_TRUE(window.visible && overlay->shown());
    // Two break updates arrived, but only the first may show the window.
    EXPECT_EQ(timeline.entries.count(QStringLiteral("show()")), 1);
    EXPECT_EQ(log().count(QStringLiteral("INFO  [main] break: overlay for monitor 7 shown")), 1);
    EXPECT_EQ(overlay->timeText(), QStringLiteral("03:04"));
    // The ring shows the share of time left, so it empties as the break runs: 184 of 300 is about
    // 0.61.
    EXPECT_DOUBLE_EQ(overlay->progress(), 184.0 / 300.0);

    // A total of 0 must not be divided by; the time text still changes to 00:20.
    call(7, "timer_update", update(20, 0, "break"));
    EXPECT_DOUBLE_EQ(overlay->progress(), 0) << "no total: an empty ring";
    // A number sent as a string is refused and logged, not converted. The 00:20 was set by the
    // update before.
    call(7, "timer_update", update(QStringLiteral("20"), 60, "break"));
    EXPECT_EQ(overlay->timeText(), QStringLiteral("00:20"));
    EXPECT_TRUE(log().contains(QStringLiteral("WARN  [main] break: unreadable timer update: remainingSeconds is not a whole number")));
    EXPECT_TRUE(call(7, "snooze", QCborMap()).isNull());
}

TEST_F(BreakOverlayTest, theme_and_language_updates_take_effect_and_bad_ones_fail)
{
    // -1 is also the id the argument reader gives when none can be read; such an overlay still
    // gets a working channel.
    auto overlay = make(-1, QStringLiteral("xx"));
    EXPECT_EQ(overlay->locale(), QStringLiteral("en")) << "an unknown language shows English";
    QCborMap dark;
    dark.insert(QStringLiteral("isDark"), true);
    call(-1, "theme_update", dark);
    EXPECT_EQ(theme.value(), ThemeMode::dark);
    // A missing isDark means light, whereas one of the wrong type fails, as does a language update
    // without a locale.
    call(-1, "theme_update", QCborMap());
    EXPECT_EQ(theme.value(), ThemeMode::light);
    QCborMap de;
    de.insert(QStringLiteral("locale"), QStringLiteral("de"));
    call(-1, "locale_update", de);
    EXPECT_EQ(frame.language(), QStringLiteral("de"));

    MethodChannel channel(QStringLiteral("sub_window_-1"), channels);
    QCborMap wrongTheme;
    wrongTheme.insert(QStringLiteral("isDark"), QStringLiteral("yes"));
    EXPECT_THROW(test::wait(channel.invokeMethod(QStringLiteral("theme_update"), wrongTheme)), PlatformException);
    EXPECT_THROW(test::wait(channel.invokeMethod(QStringLiteral("locale_update"), QCborMap())), PlatformException);
}

TEST_F(BreakOverlayTest, end_break_reports_focus_then_fills_the_ring_and_close_ends_the_window)
{
    auto overlay = make(3, QStringLiteral("de"));
    test::wait(overlay->endBreakPremature());
    EXPECT_EQ(mainCalls.last(), QStringLiteral("focus null"));
    // No update has arrived in this test, so the full ring and the label in place of the time come
    // from ending the break alone.
    EXPECT_DOUBLE_EQ(overlay->progress(), 1);
    EXPECT_EQ(overlay->timeText(), QStringLiteral("Pausenzeit"));

    window.preventClose = true;
    call(3, "close");
    EXPECT_TRUE(log().contains(QStringLiteral("INFO  [main] break: overlay for monitor 3 closing")));
    // The order matters: a window set to prevent closing has to be released first, or close()
    // would not end it.
    EXPECT_EQ(timeline.entries.mid(timeline.entries.size() - 2), QStringList({"setPreventClose(false)", "close()"}));
}

// Pictures of the overlay over a busy desktop, light and dark, English and German; saved with
// LUMIVANTA_SCREENSHOT_DIR set. The desktop shows through the page colour at 80 %.
TEST_F(BreakOverlayTest, screenshots_over_a_desktop_in_both_themes_and_languages)
{
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE((language + (dark ? " dark" : " light")).toStdString());
            // Set before the overlay is made, so that it is built and drawn in the colours the
            // check below reads from the current theme.
            applyTheme(*qApp, dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
            auto overlay = make(1, language);
            overlay->resize(1440, 900);
            overlay->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay.get()));
            call(1, "timer_update", update(185, 300, "break"));
            QTest::qWait(900); // the ring and its digits move to the new values

            QImage desktop(overlay->size(), QImage::Format_ARGB32_Premultiplied);
            desktop.fill(QColor(0x3B4252));
            QPainter painter(&desktop);
            // Blue stripes 30 pixels wide start at 0, 60, 120 and so on, and one orange stripe
            // fills the gap from 30 to 59.
            for (int x = 0; x < desktop.width(); x += 60)
                painter.fillRect(x, 0, 30, desktop.height(), QColor(0x2E7DD7));
            painter.fillRect(QRect(30, 0, 30, desktop.height()), QColor(0xF2A33A));
            painter.drawImage(0, 0, overlay->grab().toImage());
            painter.end();
            const QString dir = qEnvironmentVariable("LUMIVANTA_SCREENSHOT_DIR");
            // Without the folder variable no file is written, but the checks below still run.
            if (!dir.isEmpty())
                desktop.save(QStringLiteral("%1/break-overlay-%2-%3.png").arg(dir, dark ? "dark" : "light", language));

            const QColor page = currentTheme().scaffoldBackground;
            const QColor blue(0x2E7DD7);
            // The pixel at (5, 5) lies in the first blue stripe, so the colour behind the page is
            // known there.
            const QColor corner = desktop.pixelColor(5, 5);
            // At 80 % the page lets a fifth of the blue through: its red of 46 adds 9.2 and its
            // blue of 215 adds 43. The tolerance of 3 takes up rounding in the blending.
            EXPECT_NEAR(corner.red(), 0.8 * page.red() + 0.2 * blue.red(), 3);
            EXPECT_NEAR(corner.blue(), 0.8 * page.blue() + 0.2 * blue.blue(), 3);
            EXPECT_EQ(overlay->panel()->remainingText(), QStringLiteral("03:05"));
        }
    }
}
