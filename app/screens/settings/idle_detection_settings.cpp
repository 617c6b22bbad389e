/*
 * Shows the idle detection settings and writes each change straight to the settings service.
 * redraw() fills the controls from the service, not from what the user last touched. The three
 * handlers share one order: start the write, wait for it, call the update callback, then redraw if
 * the widget still exists. The slider counts in steps, and secondsAt() and indexOf() translate
 * between its positions and seconds.
 */
#include "app/screens/settings/idle_detection_settings.h"

#include "app/l10n/app_localizations.h"
#include "app/screens/settings/setting_rows.h"
#include "app/settings/settings_service.h"
#include "app/utils/app_color.h"
#include "core/detach.h"
#include "app/utils/theme_style.h"
#include "app/widgets/snack_bar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

namespace lumivanta {

namespace {

// The highest slider index, not the number of positions: with 0 included there is one position
// more.
constexpr int kSteps = (IdleDetectionSettings::maximumSeconds - IdleDetectionSettings::minimumSeconds)
                       / IdleDetectionSettings::stepSeconds;

// The slider moves over step indices; index i stands for 30 + 30 i seconds.
int secondsAt(int index) { return IdleDetectionSettings::minimumSeconds + index * IdleDetectionSettings::stepSeconds; }

// Gives the index nearest to a stored value, with halves rounded up. With a minimum and step of
// 30, 100 s gives (70 + 15) / 30 = 2, which is 90 s, and 105 s gives 90 / 30 = 3, which is 120 s.
// Clamping first keeps the result inside the slider's range: 10 s gives 0.
int indexOf(int seconds)
{
    const int clamped = std::clamp(seconds, IdleDetectionSettings::minimumSeconds, IdleDetectionSettings::maximumSeconds);
    return (clamped - IdleDetectionSettings::minimumSeconds + IdleDetectionSettings::stepSeconds / 2)
           / IdleDetectionSettings::stepSeconds;
}

// Sets two stacked labels beside a control. The texts take the spare width and the control keeps
// its own. Adding the widgets to the layouts makes the row their parent, so it deletes them.
QWidget *titledRow(QLabel *title, QLabel *subtitle, QWidget *trailing)
{
    auto *row = new QWidget;
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addLayout(texts, 1);
    layout->addWidget(trailing, 0, Qt::AlignVCenter);
    return row;
}

} // namespace

// The widgets start without texts, and the tile without a colour; the redraw() at the end supplies
// them. It reads through deps.settings, so that pointer must be valid on construction.
IdleDetectionSettings::IdleDetectionSettings(Deps deps, QWidget *parent)
    : QWidget(parent),
      _deps(std::move(deps)),
      _tile(new SettingIconTile(QStringLiteral("scanEye"), QColor())),
      _heading(settingsLabel()),
      _description(settingsLabel(true)),
      _enableTitle(settingsLabel(true)),
      _enableSubtitle(settingsLabel(true)),
      _enable(makeSettingSwitch(this, [this](bool on) { detach(toggleDetection(on)); })),
      _threshold(new QWidget),
      _thresholdTitle(settingsLabel()),
      _badge(new ValueBadge),
      _slider(new BubbleSlider([](int index) { return idleThresholdText(secondsAt(index)); })),
      _minLabel(settingsLabel()),
      _maxLabel(settingsLabel()),
      _notifyTitle(settingsLabel(true)),
      _notifySubtitle(settingsLabel(true)),
      _notify(makeSettingSwitch(this, [this](bool on) { detach(toggleNotification(on)); }))
{
    auto *headingLine = new QHBoxLayout;
    headingLine->setSpacing(12);
    headingLine->addWidget(_tile);
    headingLine->addWidget(_heading, 1);

    // The range is set before the signal is connected, so setting up the slider writes nothing.
    _slider->setRange(0, kSteps);
    // Integer division drops what exceeds a whole step. Index 3 stands for 120 s, and 120 / 30 *
    // 30 is 120 again, so with a minimum of 30 the value passes through unchanged.
    connect(_slider, &QSlider::valueChanged, this, [this](int index) {
        // Whole steps of 30 s; every change is written.
        detach(moveThreshold(secondsAt(index) / stepSeconds * stepSeconds));
    });
    auto *thresholdLine = new QHBoxLayout;
    thresholdLine->addWidget(_thresholdTitle, 1);
    thresholdLine->addWidget(_badge);
    auto *ends = new QHBoxLayout;
    ends->addWidget(_minLabel);
    ends->addStretch(1);
    ends->addWidget(_maxLabel);
    auto *threshold = new QVBoxLayout(_threshold);
    threshold->setContentsMargins(0, 0, 0, 0);
    threshold->setSpacing(6);
    threshold->addLayout(thresholdLine);
    threshold->addWidget(_slider);
    threshold->addLayout(ends);

    // Kept as a member because redraw() hides the whole row while detection is off; the row with
    // the main switch stays visible and needs no such handle.
    _notifyRow = titledRow(_notifyTitle, _notifySubtitle, _notify);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(12);
    layout->addLayout(headingLine);
    layout->addWidget(_description);
    layout->addWidget(titledRow(_enableTitle, _enableSubtitle, _enable));
    layout->addWidget(_threshold);
    layout->addWidget(_notifyRow);
    redraw();
}

// Can be repeated at will: it sets styles, texts and values on existing widgets and creates none.
// Colours and translations are looked up on each call.
void IdleDetectionSettings::redraw()
{
    const AppLocalizations &t = AppLocalizations::of(this);
    const SettingsService &settings = *_deps.settings;
    const bool enabled = settings.idleDetectionEnabled();
    const bool notify = settings.onIdleResetNotificationEnabled();

    _tile->setColour(AppColor::balmOn(currentTheme().brightness));
    styleLabel(_heading, &TextTheme::titleMedium, &ColorScheme::onSurface, 700);
    _heading->setText(t.idleSettingsHeading());
    styleLabel(_description, &TextTheme::bodySmall, &ColorScheme::onSurfaceVariant);
    _description->setText(t.idleSettingsDescription());

    styleLabel(_enableTitle, &TextTheme::titleSmall, &ColorScheme::onSurface);
    styleLabel(_enableSubtitle, &TextTheme::bodySmall, &ColorScheme::onSurfaceVariant);
    _enableTitle->setText(t.idleSettingsEnable());
    _enableSubtitle->setText(enabled ? t.idleSettingsEnabledSubtitle() : t.idleSettingsDisabledSubtitle());
    showSwitch(_enable, enabled);

    // The threshold and notification parts are hidden while detection is off but are still filled
    // below, so they are right when they reappear.
    _threshold->setVisible(enabled);
    styleLabel(_thresholdTitle, &TextTheme::titleSmall, &ColorScheme::onSurface);
    _thresholdTitle->setText(t.idleSettingsThreshold());
    _badge->setText(settings.idleThresholdDisplayText());
    // A stored value between two steps is shown at the nearest one, 100 s at the position for 90
    // s, while the badge shows the service's own text.
    _slider->showValue(indexOf(settings.idleThresholdSeconds()));
    styleLabel(_minLabel, &TextTheme::labelSmall, &ColorScheme::onSurfaceVariant);
    styleLabel(_maxLabel, &TextTheme::labelSmall, &ColorScheme::onSurfaceVariant);
    _minLabel->setText(idleThresholdText(minimumSeconds));
    _maxLabel->setText(idleThresholdText(maximumSeconds));

    _notifyRow->setVisible(enabled);
    styleLabel(_notifyTitle, &TextTheme::titleSmall, &ColorScheme::onSurface);
    styleLabel(_notifySubtitle, &TextTheme::bodySmall, &ColorScheme::onSurfaceVariant);
    _notifyTitle->setText(t.idleSettingsNotification());
    _notifySubtitle->setText(notify ? t.idleSettingsNotificationOnSubtitle() : t.idleSettingsNotificationOffSubtitle());
    showSwitch(_notify, notify);
}

// The widget may be destroyed while the write is pending. Whatever is needed afterwards is
// therefore copied into the coroutine first, and no member is touched after the wait until self
// has been checked.
QCoro::Task<> IdleDetectionSettings::toggleDetection(bool enabled)
{
    QPointer<IdleDetectionSettings> self(this);
    const std::function<void()> update = _deps.updateIdleSettings;
    co_await _deps.settings->setIdleDetectionEnabled(enabled);
    // Called even if the widget has gone, because the setting has been written all the same.
    if (update)
        update();
    if (!self)
        co_return;
    // The texts are fetched after the wait, so the message appears in the language that is current
    // then.
    redraw();
    const AppLocalizations &t = AppLocalizations::of(this);
    SnackBar::show(this, enabled ? t.idleSettingsEnabledMessage() : t.idleSettingsDisabledMessage());
}

// Dragging across several steps starts a call for each, and these may overlap. redraw() takes the
// seconds from the service instead of the argument, so badge and slider show what is stored.
QCoro::Task<> IdleDetectionSettings::moveThreshold(int seconds)
{
    QPointer<IdleDetectionSettings> self(this);
    const std::function<void()> update = _deps.updateIdleSettings;
    co_await _deps.settings->setIdleThresholdSeconds(seconds);
    if (update)
        update();
    if (self)
        redraw();
}

QCoro::Task<> IdleDetectionSettings::toggleNotification(bool enabled)
{
    // Guard and callback are copied before the wait for the same reason as in toggleDetection().
    // The redraw brings the switch and its subtitle in line with the stored value.
    QPointer<IdleDetectionSettings> self(this);
    const std::function<void()> update = _deps.updateIdleSettings;
    co_await _deps.settings->setIdleResetNotificationEnabled(enabled);
    if (update)
        update();
    if (self)
        redraw();
}

} // namespace lumivanta
