/*
 * Keeps one main button and a stop button in step with the timer service. Notifiers on the state
 * and on the hold call rebuild(), which gives the main button its text, icon, colour and action,
 * and starts the slide when the state has really changed. The tween only supplies an offset;
 * placeRow() turns it into the row's position on each tween step and each resize.
 */
#include "app/screens/timer/timer_control.h"

#include "app/l10n/app_localizations.h"
#include "app/screens/timer/control_button.h"
#include "app/screens/timer/stop_session_dialog.h"
#include "app/timer/timer_service.h"
#include "core/detach.h"
#include "app/utils/theme_style.h"
#include "app/widgets/tween.h"

#include <QEvent>
#include <QHBoxLayout>

namespace lumivanta {

namespace {

// The glyph of the screen-time figures.
const QString screenTimeIcon = QStringLiteral("monitor");

} // namespace

TimerControl::TimerControl(TimerService &timer, std::function<void()> onStart, std::function<void()> onSkipBreak,
                           QWidget *parent)
    : QWidget(parent),
      _timer(timer),
      _onStart(std::move(onStart)),
      _onSkipBreak(std::move(onSkipBreak)),
      _row(new QWidget(this)),
      _main(new ControlButton(QString(), QString(), QColor(), {})),
      _stop(new RoundButton(QStringLiteral("square"), QString(), [this] { confirmStop(); })),
      _slide(new Tween(this, slideMs, QEasingCurve::OutCubic, 0.0))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->addStretch(1);
    row->addWidget(_main);
    row->addWidget(_stop);
    row->addStretch(1);
    connect(_slide, &Tween::changed, this, [this] { placeRow(); });
    // A notifier does not run when it is added, so the first content is set here. This also
    // records the state without sliding, as the widget has not been shown yet; showEvent() starts
    // the first slide.
    rebuild(true);
    _stateCell = _timer._state.addNotifier([this] { rebuild(true); });
    _holdCell = _timer._suspendedUntilSignal.addNotifier([this] { rebuild(false); });
}

TimerControl::~TimerControl() = default;

qreal TimerControl::slideOffset() const
{
    return _slide->toReal();
}

bool TimerControl::isSliding() const
{
    return _slide->isRunning();
}

QSize TimerControl::sizeHint() const
{
    return QSize(padding.left() + padding.right() + ControlButton::maxWidth,
                 padding.top() + padding.bottom() + ControlButton::height);
}

void TimerControl::rebuild(bool stateChanged)
{
    const AppLocalizations &texts = AppLocalizations::of(this);
    const Brightness b = currentTheme().brightness;
    const TimerState state = _timer._state.value();
    switch (state) {
    case TimerState::none: {
        // A hold matters only in this state, where it changes the label but not the action.
        const bool onHold = _timer._suspendedUntilSignal.value().has_value();
        _main->setContent(onHold ? texts.timerResumeButton() : texts.timerStartButton(), QStringLiteral("play"),
                          AppColor::tideOn(b));
        _main->setOnPressed(_onStart);
        break;
    }
    case TimerState::focusing:
        _main->setContent(texts.timerTakePauseNow(), QStringLiteral("coffee"), AppColor::balmOn(b));
        _main->setOnPressed([this] { detach(_timer.takeBreak()); });
        break;
    case TimerState::idle:
    case TimerState::breaking:
        _main->setContent(texts.timerEndBreak(), screenTimeIcon, AppColor::tideOn(b));
        _main->setOnPressed(_onSkipBreak);
        break;
    }
    _stop->setToolTip(texts.timerStopSession());
    _stop->setVisible(state == TimerState::focusing);
    // The stored state is compared as well, so a notification that brings the same state does not
    // restart the slide.
    if (stateChanged && _lastState != state) {
        _lastState = state;
        if (_shownOnce)
            slideIn();
    }
}

void TimerControl::slideIn()
{
    // Jumping to 1 first makes a slide already under way begin again from the bottom.
    _slide->jumpTo(1.0);
    _slide->setTarget(0.0);
}

void TimerControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show slides the row in; showing the widget again later leaves it in place.
    if (!_shownOnce) {
        _shownOnce = true;
        slideIn();
    }
}

void TimerControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeRow();
}

void TimerControl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange)
        rebuild(false);
    QWidget::changeEvent(event);
}

void TimerControl::placeRow()
{
    const QRect place = rect().marginsRemoved(padding);
    // The offset is a fraction of the whole height: at 0.25 a widget 100 high has its row 25
    // lower. At 1 the row lies wholly below the widget's edge and is clipped away.
    _row->setGeometry(place.translated(0, qRound(slideOffset() * height())));
}

void TimerControl::confirmStop()
{
    // The callback holds the service and not this control, so it needs only the service to exist
    // when the dialog runs it.
    TimerService &timer = _timer;
    StopSessionDialog::open(this, StopSessionDialog::Kind::focusSession, [&timer] { timer.reset(); });
}

} // namespace lumivanta
