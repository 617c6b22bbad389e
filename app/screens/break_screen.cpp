/*
 * Keeps the break page in step with the timer by choosing between two faces and pushing values
 * into the one shown. Changes of the timer's properties go through scheduleBuild to build, which
 * creates a face only when the key changes and otherwise just updates it. The skip and snooze
 * counts arrive from a coroutine and trigger another build. Snoozing, skipping and ending a break
 * first set a leaving flag that stops further builds, then change the timer, the window and the
 * page in that order. These coroutines work on copies of the dependencies, since the screen can be
 * destroyed while they wait.
 */
#include "app/screens/break_screen.h"

#include "app/screens/break_widget.h"
#include "app/screens/face_switcher.h"
#include "app/screens/snooze_widget.h"
#include "app/services/navigation_service.h"
#include "app/services/window_control.h"
#include "app/settings/settings_service.h"
#include "app/timer/timer_service.h"
#include "core/detach.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/ambient_background.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace lumivanta {

namespace {

const QString snoozeKey = QStringLiteral("snooze");
const QString breakKey = QStringLiteral("break");

// Snooze and skip: the window goes back from the prompt panel and hides, the page to the timer.
QCoro::Task<> leavePrompt(BreakScreen::Deps d)
{
    // Each step is awaited so that the next one starts from a settled window. Navigation comes
    // last, which keeps the blank page up until the window is out of sight.
    co_await d.windows->restoreFromSnooze();
    co_await d.windows->notifySubWindowsToHide();
    co_await d.windows->hideWindow();
    co_await d.windows->minimizeWindow();
    co_await d.navigation->navigateToTimer();
}

// A face that holds one view in its centre.
QWidget *centred(QWidget *view)
{
    auto *face = new QWidget;
    auto *grid = new QGridLayout(face);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(view, 0, 0, Qt::AlignCenter);
    return face;
}

} // namespace

BreakScreen::BreakScreen(Deps deps, QWidget *parent) : QWidget(parent), _deps(deps), _faces(new FaceSwitcher)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_faces);

    TimerService &timer = *_deps.timer;
    // The notifiers are members, so the subscriptions end with the screen. They fire on changes
    // only, hence the direct build() below for the first face.
    _promptNotifier = timer._showSnoozePromptSignal.addNotifier([this] { scheduleBuild(); });
    _remainingNotifier = timer._remainingTime.addNotifier([this] { scheduleBuild(); });
    _totalNotifier = timer._totalSeconds.addNotifier([this] { scheduleBuild(); });
    build();
    detach(_refreshCounts());
}

BreakScreen::~BreakScreen() = default;

QString BreakScreen::_formatTime(int seconds)
{
    // Negative input counts as zero, and minutes are not folded into hours: -3 gives "00:00", 65
    // gives "01:05" and 3725 gives "62:05".
    const int s = std::max(0, seconds);
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString BreakScreen::faceKey() const
{
    return _faces->key();
}

SnoozeWidget *BreakScreen::snoozeWidget() const
{
    return _snooze;
}

BreakWidget *BreakScreen::breakWidget() const
{
    return _break;
}

AmbientBackground *BreakScreen::background() const
{
    return _background;
}

QCoro::Task<> BreakScreen::_refreshCounts()
{
    if (_countsLoading)
        co_return;
    _countsLoading = true;
    // The screen may be gone when the reads finish, so members are touched again only after this
    // pointer has been checked.
    const QPointer<BreakScreen> self(this);
    TimerService *timer = _deps.timer;
    // Both reads run together; a failure of either leaves the counts unread.
    QCoro::Task<int> skips = timer->currentSkipBreakCount();
    QCoro::Task<int> snoozes = timer->currentSnoozeCount();
    // A failure is stored rather than thrown at once, so that the second read is awaited too. If
    // both fail, the first exception is the one passed on.
    std::exception_ptr failure;
    int skipCount = 0, snoozeCount = 0;
    try {
        skipCount = co_await std::move(skips);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        snoozeCount = co_await std::move(snoozes);
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
    if (!self)
        co_return;
    self->_skipCount = skipCount;
    self->_snoozeCount = snoozeCount;
    self->_countsLoaded = true;
    self->_countsLoading = false;
    self->scheduleBuild();
}

void BreakScreen::scheduleBuild()
{
    if (_buildPending)
        return;
    // Several properties can change in one go. The queued call runs after all of them and sees
    // their final values, and Qt drops it if the screen is destroyed first.
    _buildPending = true;
    QMetaObject::invokeMethod(this, &BreakScreen::build, Qt::QueuedConnection);
}

void BreakScreen::build()
{
    _buildPending = false;
    if (_leaving)
        return;
    const TimerService &timer = *_deps.timer;
    const SettingsService &settings = *_deps.settings;
    const QString time = _formatTime(timer._remainingTime.value());
    if (timer._showSnoozePromptSignal.value()) {
        // The key check keeps the existing view, with its state, through the updates of the
        // remaining time.
        if (_faces->key() != snoozeKey)
            _faces->setFace(snoozeKey, makeSnoozeFace());
        _snooze->setRemainingText(time);
        _snooze->setCanSkip(settings.canSkipBreak(_skipCount));
        _snooze->setCanSnooze(settings.canSnoozeBreak(_snoozeCount));
        _snooze->setSnoozeMinutes(settings.snoozeMinutes());
        // Until the counts are read, the limits above are judged with zeros; the read schedules a
        // build that corrects them. When the constructor's own read is still under way, this
        // queued call ends at the guard in _refreshCounts.
        if (!_countsLoaded && !_countsLoading)
            QMetaObject::invokeMethod(this, [this] { detach(_refreshCounts()); }, Qt::QueuedConnection);
        return;
    }
    if (_faces->key() != breakKey)
        _faces->setFace(breakKey, makeBreakFace());
    const int total = timer._totalSeconds.value();
    _break->setRemainingText(time);
    // 300 s left of 1200 give 0.25. A total below one second gives 0 and avoids a division by
    // zero.
    _break->setProgress(total < 1 ? 0.0 : qreal(timer._remainingTime.value()) / total);
}

QWidget *BreakScreen::makeSnoozeFace()
{
    _snooze = new SnoozeWidget;
    _snooze->setOnSnooze([this](int minutes) { detach(_onSnooze(minutes)); });
    _snooze->setOnSkipUpcomingBreak([this] { detach(_onSkipUpcomingBreak()); });
    _snooze->setOnStartNow([this] { detach(_onStartNow()); });
    return centred(_snooze);
}

QWidget *BreakScreen::makeBreakFace()
{
    _break = new BreakWidget;
    _break->setOnEndBreak([this] { detach(_onEndBreak()); });
    _background = new AmbientBackground;
    _background->setChild(centred(_break));
    updateBackground();
    return _background;
}

void BreakScreen::updateBackground()
{
    // The background exists only once a break face has been made, while palette changes can arrive
    // before that.
    if (!_background)
        return;
    const AppTheme &theme = currentTheme();
    _background->setPrimaryWash(AppColor::balmOn(theme.brightness));
    _background->setSecondaryWash(hexColor(0x0F7D68));
    _background->setIntensity(1);
    _background->setBackground(withOpacity(theme.scaffoldBackground, 0.8));
}

void BreakScreen::setLeaving()
{
    // Set before the timer is touched: its property changes would otherwise bring up a new face
    // while the window is changing shape.
    _leaving = true;
    _faces->clear();
    update();
}

QCoro::Task<> BreakScreen::_onStartNow()
{
    TimerService *timer = _deps.timer;
    // The screen does not leave here. The break face replaces the prompt through the notifier once
    // the timer's prompt flag goes down.
    co_await timer->takeBreak();
}

QCoro::Task<> BreakScreen::_onSnooze(int minutes)
{
    setLeaving();
    const Deps d = _deps;
    d.timer->snooze(minutes);
    co_await leavePrompt(d);
}

QCoro::Task<> BreakScreen::_onSkipUpcomingBreak()
{
    setLeaving();
    const Deps d = _deps;
    d.timer->skipUpcomingBreak();
    co_await leavePrompt(d);
}

QCoro::Task<> BreakScreen::_onEndBreak()
{
    setLeaving();
    const Deps d = _deps;
    d.timer->skipBreak();
    // Focus is started before the window steps, so the timer page finds the new period when it
    // opens.
    co_await d.timer->startFocus();
    co_await d.windows->notifySubWindowsToHide();
    co_await d.windows->hideWindow();
    co_await d.windows->minimizeWindow();
    co_await d.windows->restoreMainWindowView();
    co_await d.navigation->navigateToTimer();
}

void BreakScreen::paintEvent(QPaintEvent *)
{
    if (!_leaving)
        return; // the page itself is transparent
    QPainter p(this);
    // Alpha 1 of 255, so the blank page is as good as invisible yet not fully transparent.
    p.fillRect(rect(), QColor(0, 0, 0, 1));
}

void BreakScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        updateBackground();
    QWidget::changeEvent(event);
}

} // namespace lumivanta
