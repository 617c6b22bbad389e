/*
 * Drives one reminder popup in a runtime of its own. The window argument is read into a language
 * and a reminder, and WellnessPopupLife::run then takes the window through placing, sizing, fading
 * in, waiting and closing. The screen's callbacks leave their news in fields that run picks up:
 * the height through a latch, hover and finish by polling. A Done that is no preview is sent to
 * the main runtime before the popup is marked as finished.
 */
#include "app/main/wellness_window.h"

#include "app/l10n/locale_frame.h"
#include "app/screens/reminders/wellness_reminder_screen.h"
#include "app/services/quiet_popup.h"
#include "app/utils/app_log.h"
#include "app/utils/app_theme.h"
#include "core/detach.h"
#include "core/errors.h"
#include "app/utils/service_locator.h"
#include "app/utils/theme_style.h"
#include "platform/channels/method_channel.h"
#include "platform/crash_reporter.h"
#include "platform/displays.h"
#include "platform/extra_windows.h"
#include "platform/host_window.h"
#include "platform/root_view.h"

#include <QApplication>
#include <QCborMap>
#include <QCoroTimer>

namespace lumivanta {

namespace {
const QString kReminder = QStringLiteral("reminder");

// Straight to the error-tracking client, waiting for it.
QCoro::Task<> reportStraight(std::exception_ptr error, QString stack)
{
    co_await getIt().get<CrashReporter>().captureException(error, stack);
}

QString label(const ReminderPopupData &reminder)
{
    return reminder.preview ? reminder.id + QStringLiteral(" (preview)") : reminder.id;
}
} // namespace

WellnessWindowArguments readWellnessWindowArguments(const QString &argument)
{
    WellnessWindowArguments read;
    // "quick_window|de|abc" gives the language de and the payload abc; "quick_window|de" gives the
    // language alone. Only the third part is decoded, so the payload must not contain the
    // separator.
    const QStringList parts = argument.split(QLatin1Char('|'));
    if (parts.size() > 1 && !parts[1].trimmed().isEmpty())
        read.languageCode = parts[1].trimmed();
    if (parts.size() < 3 || parts[2].trimmed().isEmpty())
        return read;
    read.reminder = ReminderPopupData::decode(parts[2].trimmed());
    return read;
}

QCoro::Task<> runWellnessWindow(QString argument)
{
    WellnessWindowArguments read;
    std::exception_ptr failure;
    QString stack;
    try {
        // When decoding throws, the assignment does not happen: read keeps English and no
        // reminder, and the window is closed below.
        read = readWellnessWindowArguments(argument);
    } catch (...) {
        // Kept for after the handler, since co_await is not allowed inside a catch block.
        failure = std::current_exception();
        stack = currentStack();
    }
    if (failure) {
        AppLog::error(kReminder, QStringLiteral("unreadable reminder arguments"), errorText(failure), stack);
        co_await reportStraight(failure, stack);
    }
    if (!read.reminder) {
        co_await AppLog::flush();
        co_await getIt().get<HostWindow>().close();
        co_return;
    }
    WellnessPopupLife::Deps deps{nullptr, &getIt().get<WindowMessenger>(), &getIt().get<Displays>(), &getIt().get<RootView>(),
                                 reportStraight};
    // Lives until the process ends.
    auto *life = new WellnessPopupLife(*read.reminder, read.languageCode, deps, {});
    // life is not deleted even after run ends: a detached reportDone may still be sleeping and
    // sets _finished when it wakes.
    co_await life->run();
}

WellnessPopupLife::WellnessPopupLife(ReminderPopupData reminder, QString languageCode, Deps deps, Timings timings)
    : _reminder(std::move(reminder)), _languageCode(std::move(languageCode)), _deps(deps), _timings(timings)
{
}

WellnessPopupLife::~WellnessPopupLife() = default;

QCoro::Task<> WellnessPopupLife::run()
{
    AppLog::info(kReminder, QStringLiteral("window for %1 starting").arg(label(_reminder)));
    const DisplayInfo primary = _deps.displays->primaryDisplay();
    // Centres the card: a display 1920 wide gives (1920 - 480) / 2 = 720.
    const double x = (primary.size.width() - width) / 2;
    co_await QuietPopup::show(QRectF(x, top, width, firstHeight), _deps.popup);

    // Always dark, in the language of the argument (English when that is not supported).
    applyTheme(*qApp, AppTheme::darkTheme());
    _localeFrame = std::make_unique<LocaleFrame>(LocaleFrame::secondaryLanguages);
    _localeFrame->setLanguage(AppLocalizationsDelegate::isSupported(_languageCode) ? _languageCode : QStringLiteral("en"));
    WellnessReminderScreen::Callbacks callbacks{[this] { onDone(); }, [this] { onDismiss(); },
                                                [this](double h) { onHeight(h); }, [this](bool on) { onHover(on); }};
    _deps.root->setRootWidget(new WellnessReminderScreen(_reminder, std::move(callbacks)));

    const std::shared_ptr<Latch> reported = _heightReported;
    const bool gotHeight = co_await reported->waitFor(_timings.heightWait);
    // Without a report in time, or with one of 0 or less, the window keeps firstHeight. A height
    // that arrives after the wait is stored but not read.
    const double height = gotHeight ? _height : 0;
    if (height > 0)
        co_await QuietPopup::show(QRectF(x, top, width, height), _deps.popup);
    co_await QCoro::sleepFor(_timings.beforeFadeIn);
    co_await QuietPopup::fade(_timings.fadeIn, 1, _deps.popup);
    const bool tookFocus = co_await QuietPopup::tookFocus(_deps.popup);
    if (tookFocus)
        AppLog::warn(QStringLiteral("focus"), QStringLiteral("reminder window took the foreground"));

    // Time with the pointer on the card does not count.
    std::chrono::milliseconds unhovered{0};
    // Hovering pauses the clock without resetting it: with the default timings, 80 unhovered steps
    // of 100 ms end the loop. _finished is noticed after the current step, or at once if it was
    // set during the fade-in.
    while (!_finished && unhovered < _timings.unhoveredTime) {
        co_await QCoro::sleepFor(_timings.clockStep);
        if (!_hovered)
            unhovered += _timings.clockStep;
    }
    co_await QuietPopup::fade(_timings.fadeOut, 0, _deps.popup);
    AppLog::info(kReminder, QStringLiteral("closing %1 (%2)").arg(_reminder.id, _closeReason));
    co_await AppLog::flush();
    co_await QuietPopup::close(_deps.popup);
}

void WellnessPopupLife::onDone()
{
    // Leaves _finished alone: reportDone sets it after the report and a pause. The clock in run
    // goes on meanwhile, so the popup may time out first, with the reason still "done".
    _closeReason = QStringLiteral("done");
    detach(reportDone());
}

QCoro::Task<> WellnessPopupLife::reportDone()
{
    // A preview is not reported to the main runtime, but pauses and closes the same way.
    if (!_reminder.preview) {
        std::exception_ptr failure;
        QString stack;
        try {
            QCborMap argument;
            argument.insert(QStringLiteral("id"), _reminder.id);
            MethodChannel main(QStringLiteral("main"), *_deps.channels);
            co_await main.invokeMethod(QStringLiteral("reminder_done"), argument);
        } catch (...) {
            failure = std::current_exception();
            stack = currentStack();
        }
        if (failure) {
            AppLog::error(kReminder, QStringLiteral("reporting done for %1 failed").arg(_reminder.id), errorText(failure), stack);
            if (_deps.reportError)
                co_await _deps.reportError(failure, stack);
        }
    }
    // Also reached when the call to the main runtime failed, so that failure does not keep the
    // card open.
    co_await QCoro::sleepFor(_timings.afterDone);
    _finished = true;
}

void WellnessPopupLife::onDismiss()
{
    // Closes without telling the main runtime, and without waiting for a Done report still under
    // way.
    _closeReason = QStringLiteral("dismissed");
    _finished = true;
}

void WellnessPopupLife::onHeight(double height)
{
    if (_heightReported->released())
        return;
    // Stored before the release, so the waiting run reads it. Only the first height counts, as the
    // window is resized once.
    _height = height;
    _heightReported->release();
}

void WellnessPopupLife::onHover(bool hovered) { _hovered = hovered; }

} // namespace lumivanta
