/*
 * Starts a break overlay from one argument string. The string is split into a position, a monitor
 * id, a language and a theme; the window is then placed and given its options, and theme and
 * language are set up before the overlay widget is created. Going full screen runs as a detached
 * step of its own once the window reports ready. Bad input costs only a console line and falls
 * back to defaults, so the overlay still starts.
 */
#include "app/main/break_window.h"

#include "app/l10n/locale_frame.h"
#include "app/screens/overlay/break_popup_window.h"
#include "app/utils/app_log.h"
#include "app/utils/app_theme.h"
#include "core/console.h"
#include "core/detach.h"
#include "core/errors.h"
#include "app/utils/service_locator.h"
#include "app/utils/theme_style.h"
#include "app/utils/window_options.h"
#include "platform/displays.h"
#include "platform/extra_windows.h"
#include "platform/host_window.h"
#include "platform/root_view.h"

#include <QApplication>
#include <QCoroTimer>

namespace lumivanta {

namespace {
// Throws AppError for text that is not a number, which ends the reading of the whole argument. The
// decimal sign is a point, whatever the system's language.
double coordinate(const QString &piece)
{
    bool ok = false;
    const double value = piece.trimmed().toDouble(&ok);
    if (!ok)
        throw AppError(QStringLiteral("FormatException: Invalid double \"%1\"").arg(piece.trimmed()));
    return value;
}

// "1920, 0" gives (1920, 0). Missing or miscounted values return nullopt, so the later fields are
// still read; a value that is no number throws instead.
std::optional<QPointF> readPosition(const QString &field)
{
    const QString text = field.trimmed();
    if (text.isEmpty()) {
        consoleLine(QStringLiteral("⚠️ Empty coordinates string in arguments"));
        return std::nullopt;
    }
    // split keeps empty pieces: "5," yields two, the second empty, and is caught by the check
    // after the count.
    const QStringList pieces = text.split(QLatin1Char(','));
    if (pieces.size() != 2) {
        consoleLine(QStringLiteral("⚠️ Invalid coordinate format, expected 2 values, got %1").arg(pieces.size()));
        return std::nullopt;
    }
    if (pieces[0].trimmed().isEmpty() || pieces[1].trimmed().isEmpty()) {
        consoleLine(QStringLiteral("⚠️ Empty coordinate values: x=\"%1\", y=\"%2\"").arg(pieces[0].trimmed(), pieces[1].trimmed()));
        return std::nullopt;
    }
    const QPointF position(coordinate(pieces[0]), coordinate(pieces[1]));
    consoleLine(QStringLiteral("📍 Sub-window position from args: %1").arg(positionText(position)));
    return position;
}

// Full screen a moment after the window is ready; closing by the user is refused from now on.
QCoro::Task<> overlayReadyStep()
{
    HostWindow &window = getIt().get<HostWindow>();
    co_await window.setOpacity(1);
    co_await window.setPreventClose(true);
    consoleLine(QStringLiteral("fullscreen on macos"));
    // The pause lies between the window calls above and the switch to full screen, and does not
    // block the event loop.
    co_await QCoro::sleepFor(std::chrono::milliseconds(200));
    co_await window.setFullScreen(true);
}

void applyOverlayTheme(ThemeMode mode)
{
    applyTheme(*qApp, mode == ThemeMode::dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
}
} // namespace

QString positionText(const std::optional<QPointF> &position)
{
    if (!position)
        return QStringLiteral("null");
    return QStringLiteral("(%1, %2)").arg(position->x()).arg(position->y());
}

// "multi_window|1920,0|2|de|dark" gives position (1920, 0), monitor 2, "de" and dark. Trailing
// fields may be missing; the first field is not looked at.
BreakWindowArguments readBreakWindowArguments(const QString &argument)
{
    BreakWindowArguments read;
    const QStringList parts = argument.split(QLatin1Char('|'));
    if (parts.size() < 2)
        return read;
    try {
        read.position = readPosition(parts[1]);
        if (parts.size() > 2) {
            const QString id = parts[2].trimmed();
            if (id.isEmpty()) {
                consoleLine(QStringLiteral("⚠️ Empty MonitorId string in arguments"));
            } else {
                bool ok = false;
                const int value = id.toInt(&ok);
                // An id that is no integer ends up as -1, the same as a missing one.
                read.monitorId = ok ? value : -1;
            }
        }
        if (parts.size() > 3 && !parts[3].trimmed().isEmpty())
            read.languageCode = parts[3].trimmed();
        // Only the exact lower-case word selects dark; "Dark" gives the light theme.
        read.dark = parts.size() >= 5 && parts[4].trimmed() == QLatin1String("dark");
    } catch (const std::exception &e) {
        consoleLine(QStringLiteral("⚠️ Error parsing position from arguments \"%1\": %2").arg(argument, errorText(e)));
        // Only the position can throw, and it is read first, so monitor id and language still hold
        // their defaults here.
        read.position.reset();
        read.dark = false;
    }
    return read;
}

// The argument is taken by value because the coroutine has to keep it across its suspensions.
QCoro::Task<> runBreakWindow(QString argument)
{
    const BreakWindowArguments read = readBreakWindowArguments(argument);
    AppLog::info(QStringLiteral("break"),
                 QStringLiteral("overlay for monitor %1 at %2 starting").arg(read.monitorId).arg(positionText(read.position)));

    HostWindow &window = getIt().get<HostWindow>();
    if (read.position)
        co_await window.setPosition(*read.position);
    std::function<void()> onReady = [] { detach(overlayReadyStep()); };
    co_await applyWindowOptionsWhenReady(window, getIt().get<Displays>(), WindowOptions::breakOverlay(read.position),
                                         std::move(onReady));

    // The runtime's theme holder and language frame live as long as the process.
    static QProperty<ThemeMode> themeMode(read.dark ? ThemeMode::dark : ThemeMode::light);
    // The notifier runs only on later changes, so the first theme is applied by hand below. It
    // stays registered only as long as this object exists, hence static.
    static QPropertyNotifier themeEffect = themeMode.addNotifier([] { applyOverlayTheme(themeMode.value()); });
    applyOverlayTheme(themeMode.value());
    static LocaleFrame localeFrame(LocaleFrame::secondaryLanguages);

    BreakPopupWindow::Deps deps{&getIt().get<WindowMessenger>(), &window};
    // The widget receives the address of themeMode, which therefore must not be a local of this
    // coroutine.
    getIt().get<RootView>().setRootWidget(new BreakPopupWindow(read.monitorId, read.languageCode, &themeMode, deps));
}

} // namespace lumivanta
