/*
 * Runs one break overlay from the messages that arrive on its own channel. handle() applies
 * language and theme directly, starts timer updates without waiting for them, and waits for a
 * close. Timer updates and an early end both write the text and progress fields, then call
 * redraw() to pass them to the panel. Several steps wait on the window or a channel, during which
 * the overlay may be destroyed, so code that touches its fields afterwards checks a QPointer
 * first.
 */
#include "app/screens/overlay/break_popup_window.h"

#include "app/l10n/locale_frame.h"
#include "app/screens/break_widget.h"
#include "app/utils/app_log.h"
#include "core/detach.h"
#include "app/utils/theme_style.h"
#include "platform/extra_windows.h"
#include "platform/host_window.h"

#include <QCborMap>
#include <QEvent>
#include <QGridLayout>
#include <QPainter>

namespace lumivanta {

namespace {
const QString kBreak = QStringLiteral("break");
constexpr double kDim = 0.8;

// Fails unless the argument is a map whose `key` is absent or passes `is`.
void expectEntry(const QCborMap &map, const QString &key, bool (QCborValue::*is)() const, const char *what)
{
    if (map.contains(key) && !(map.value(key).*is)())
        throw AppError(QStringLiteral("%1 is not %2").arg(key, QLatin1String(what)));
}

QCborMap expectMap(const MethodCall &call)
{
    if (!call.argument.isMap())
        throw PlatformException(QStringLiteral("bad_arguments"), call.method + QStringLiteral(" expects a map"));
    return call.argument.toMap();
}
} // namespace

BreakPopupWindow::BreakPopupWindow(int monitorId, QString languageCode, QProperty<ThemeMode> *themeMode, Deps deps,
                                   QWidget *parent)
    : QWidget(parent), _monitorId(monitorId), _themeMode(themeMode), _deps(deps),
      _own(QStringLiteral("sub_window_%1").arg(monitorId), *deps.channels), _main(QStringLiteral("main"), *deps.channels),
      _panel(new BreakWidget)
{
    // paintEvent() fills with a partly transparent colour; without this attribute the display
    // behind could not show through.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *grid = new QGridLayout(this);
    grid->addWidget(_panel, 0, 0, Qt::AlignCenter);
    _panel->setOnEndBreak([this] { detach(endBreakPremature()); });
    setLocale(languageCode);
    redraw();

    // The receiver is a member object, so the connection ends when the overlay is destroyed.
    connect(_deps.window, &HostWindow::closeRequested, &_windowEvents, [this] { onWindowClose(); });
    const QPointer<BreakPopupWindow> self(this);
    // Installed before "register" is sent, so a message sent in response finds a handler. It holds
    // a QPointer, and a call that arrives after the overlay is gone is answered as having no
    // handler.
    _own.setMethodCallHandler([self](MethodCall call) -> QCoro::Task<QCborValue> {
        if (!self)
            throw MissingPluginException(call.method);
        return self->handle(std::move(call));
    });
    QCborMap registration;
    registration.insert(QStringLiteral("monitorId"), monitorId);
    detach(_main.invokeMethod(QStringLiteral("register"), registration));
}

BreakPopupWindow::~BreakPopupWindow() { _own.setMethodCallHandler({}); }

QString BreakPopupWindow::formatRemaining(qint64 seconds)
{
    // Division in C++ rounds towards zero, so negative values are shifted to round down and the
    // seconds stay within 0 to 59. For 185 this gives 3 and 5; for -5 it gives -64 / 60 = -1 and
    // 55, shown as "-1:55".
    const qint64 minutes = seconds >= 0 ? seconds / 60 : (seconds - 59) / 60;
    const qint64 rest = ((seconds % 60) + 60) % 60;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

QCoro::Task<QCborValue> BreakPopupWindow::handle(MethodCall call)
{
    // A reference into `call`, so it must not be read once `call` has been moved. A method that
    // matches no branch is answered with null.
    const QString &m = call.method;
    if (m == QLatin1String("timer_update")) {
        // Detached so that the sender gets its answer without waiting for the window to appear.
        detach(_handleTimerUpdate(std::move(call)));
    } else if (m == QLatin1String("locale_update")) {
        const std::optional<QString> locale = codec::text(expectMap(call), QStringLiteral("locale"));
        if (!locale)
            throw PlatformException(QStringLiteral("bad_arguments"), QStringLiteral("locale_update needs a text locale"));
        setLocale(*locale);
    } else if (m == QLatin1String("theme_update")) {
        const QCborMap map = expectMap(call);
        // A missing "isDark" passes and counts as light; only a value of another type is refused.
        if (map.contains(QStringLiteral("isDark")) && !map.value(QStringLiteral("isDark")).isBool())
            throw PlatformException(QStringLiteral("bad_arguments"), QStringLiteral("isDark is not a boolean"));
        *_themeMode = map.value(QStringLiteral("isDark")).toBool(false) ? ThemeMode::dark : ThemeMode::light;
    } else if (m == QLatin1String("close")) {
        co_await close();
    }
    co_return QCborValue(QCborValue::Null);
}

QCoro::Task<> BreakPopupWindow::_handleTimerUpdate(MethodCall call)
{
    const QPointer<BreakPopupWindow> self(this);
    try {
        if (!call.argument.isMap())
            throw AppError(QStringLiteral("the argument is not a map"));
        const QCborMap map = call.argument.toMap();
        expectEntry(map, QStringLiteral("remainingSeconds"), &QCborValue::isInteger, "a whole number");
        expectEntry(map, QStringLiteral("totalSeconds"), &QCborValue::isInteger, "a whole number");
        expectEntry(map, QStringLiteral("type"), &QCborValue::isString, "a text");
        // Without a remaining time there is nothing to display: the old text stays and the window
        // is not shown, even for a break.
        if (!map.contains(QStringLiteral("remainingSeconds")))
            co_return;
        const qint64 remaining = map.value(QStringLiteral("remainingSeconds")).toInteger();
        const qint64 total = map.value(QStringLiteral("totalSeconds")).toInteger(0);
        // Updates of another type still refresh the text and progress below, but do not open the
        // window. `_shown` is set after show() has finished, so if show() throws, the next break
        // update tries again.
        if (map.value(QStringLiteral("type")).toString() == QLatin1String("break") && !_shown) {
            AppLog::info(kBreak, QStringLiteral("overlay for monitor %1 shown").arg(_monitorId));
            HostWindow *window = _deps.window;
            co_await window->show();
            if (!self)
                co_return;
            _shown = true;
        }
        _timeText = formatRemaining(remaining);
        // 45 of 60 seconds gives 0.75. A missing total reads as 0 and gives 0.0, which avoids
        // dividing by zero.
        _progress = total >= 1 ? double(remaining) / double(total) : 0.0;
        redraw();
    } catch (const std::exception &e) {
        // An update that fails its checks is logged and dropped, leaving the last good text and
        // progress on the panel.
        AppLog::warn(kBreak, QStringLiteral("unreadable timer update"), errorText(e));
    }
}

QCoro::Task<> BreakPopupWindow::endBreakPremature()
{
    const QPointer<BreakPopupWindow> self(this);
    // The call runs on a copy held in the coroutine frame, because the member would go away with
    // the overlay during the wait.
    MethodChannel main = _main;
    co_await main.invokeMethod(QStringLiteral("focus"));
    if (!self)
        co_return;
    // Shows a full bar and the closing text. A later timer update overwrites both.
    _progress = 1;
    const LocaleFrame *frame = LocaleFrame::current();
    _timeText = frame ? frame->texts().breakOverlayEnded() : QStringLiteral("Break");
    redraw();
}

QCoro::Task<> BreakPopupWindow::close()
{
    AppLog::info(kBreak, QStringLiteral("overlay for monitor %1 closing").arg(_monitorId));
    HostWindow *window = _deps.window;
    co_await AppLog::flush();
    // Has to come before close(): while closing is prevented, a close request only reaches
    // onWindowClose(), which does nothing.
    co_await window->setPreventClose(false);
    co_await window->close();
}

void BreakPopupWindow::setLocale(const QString &languageCode)
{
    // An unknown language shows English.
    _locale = AppLocalizationsDelegate::isSupported(languageCode) ? languageCode : QStringLiteral("en");
    // There may be no frame; `_locale` still records the choice.
    if (LocaleFrame *frame = LocaleFrame::current())
        frame->setLanguage(_locale);
}

void BreakPopupWindow::redraw()
{
    _panel->setRemainingText(_timeText);
    // Clamped for the panel only: 70 of 60 seconds is about 1.17 and is drawn as 1, while
    // progress() still returns the raw ratio.
    _panel->setProgress(std::clamp(_progress, 0.0, 1.0));
    update();
}

void BreakPopupWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

void BreakPopupWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor dim = currentTheme().scaffoldBackground;
    dim.setAlphaF(kDim);
    // At an alpha of 0.8 the theme's background covers four fifths and the display behind keeps
    // one fifth.
    painter.fillRect(rect(), dim);
}

} // namespace lumivanta
