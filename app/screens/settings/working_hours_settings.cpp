/*
 * Keeps a shown copy of the working hours and drives the block from it. Each control builds a
 * changed copy and hands it to _update, which shows it through redraw, stores it and then calls
 * the apply callback. redraw rebuilds the section when the enabled state differs from the one it
 * was built for, and otherwise refreshes the existing widgets in place. The picker, steppers and
 * their rows exist just while the hours are enabled, so their accessors return null when the
 * switch is off.
 */
#include "app/screens/settings/working_hours_settings.h"

#include "app/l10n/app_localizations.h"
#include "app/reminders/reminder_display.h"
#include "app/screens/settings/setting_rows.h"
#include "app/screens/settings/weekday_picker.h"
#include "app/settings/settings_service.h"
#include "app/utils/app_color.h"
#include "core/detach.h"
#include "app/utils/theme_style.h"
#include "app/widgets/grouped_row.h"
#include "app/widgets/grouped_section.h"
#include "app/widgets/tinted_icon_tile.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace lumivanta {

namespace {
constexpr int kTileSize = 32;
constexpr int kStepperLabelWidth = 56;
// Minutes in a day, 24 * 60. As an end it means midnight at the close of the day, distinct from 0.
constexpr int kEndOfDay = 1440;
} // namespace

QList<int> WorkingHoursSettings::halfHours()
{
    QList<int> minutes;
    // The bound is inclusive so that 1440 can be chosen as an end; this gives 49 values.
    for (int m = 0; m <= kEndOfDay; m += 30)
        minutes << m;
    return minutes;
}

WorkingHoursSettings::WorkingHoursSettings(Deps deps, QWidget *parent)
    : QWidget(parent), _deps(std::move(deps)), _hours(_deps.settings->workingHours()), _heading(settingsLabel()),
      _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(8);
    _layout->addWidget(_heading);
    _heading->setContentsMargins(4, 0, 0, 0);
    redraw();
}

// Creates the widgets with empty titles and empty stepper lists. redraw calls this and then fills
// them in, so it should not be called without that second half.
void WorkingHoursSettings::buildSection()
{
    const Brightness b = currentTheme().brightness;
    // copyWith takes the switch, the weekdays, the start and the end in that order; the callbacks
    // below pass std::nullopt for the fields they leave alone. Each reads _hours when it fires,
    // not when the section is built.
    _switch = makeSettingSwitch(this, [this](bool on) { detach(_update(_hours.copyWith(on))); });
    _switchRow = new GroupedRow(new TintedIconTile(QStringLiteral("briefcase"), AppColor::tideOn(b), kTileSize),
                                QString(), _switch);
    QList<QWidget *> rows{_switchRow};
    // Cleared first because the old widgets go away with the old section; without this, a switch
    // to off would leave these pointing at deleted objects.
    _picker = nullptr;
    _start = _end = nullptr;
    _startRow = _endRow = nullptr;
    if (_hours.enabled) {
        _picker = new WeekdayPicker(_hours.weekdays, AppColor::tideOn(b), [this](std::set<int> days) {
            detach(_update(_hours.copyWith(std::nullopt, std::move(days))));
        });
        _start = new ValueStepper<int>(
            {}, _hours.startMinute, [](const int &m) { return formatMinuteOfDay(m); },
            [this](int m) { detach(_update(_hours.copyWith(std::nullopt, std::nullopt, m))); }, kStepperLabelWidth);
        _end = new ValueStepper<int>(
            {}, _hours.endMinute,
            [](const int &m) { return m == kEndOfDay ? QStringLiteral("24:00") : formatMinuteOfDay(m); },
            [this](int m) { detach(_update(_hours.copyWith(std::nullopt, std::nullopt, std::nullopt, m))); },
            kStepperLabelWidth);
        _startRow = new GroupedRow(new TintedIconTile(QStringLiteral("sunrise"), AppColor::amberOn(b), kTileSize),
                                        QString(), _start);
        _endRow = new GroupedRow(new TintedIconTile(QStringLiteral("sunset"), AppColor::tideOn(b), kTileSize),
                                      QString(), _end);
        rows << _picker << _startRow << _endRow;
    }
    // Hiding takes the old section out of view and out of the layout's space at once, since
    // deleteLater leaves it alive until control returns to the event loop.
    if (_section) {
        // The old switch may be the sender of the change that rebuilds the section.
        _section->hide();
        _section->deleteLater();
    }
    _section = new GroupedSection(rows, QString());
    _layout->addWidget(_section);
    _sectionEnabled = _hours.enabled;
}

void WorkingHoursSettings::redraw()
{
    const AppLocalizations &t = AppLocalizations::of(this);
    const Brightness b = currentTheme().brightness;
    // A change of weekdays or times keeps the section, so the picker or stepper whose callback led
    // here survives its own event. The first call, from the constructor, finds no section and
    // builds one.
    if (!_section || _sectionEnabled != _hours.enabled)
        buildSection();

    styleLabel(_heading, &TextTheme::titleMedium, &ColorScheme::onSurface, 600);
    _heading->setText(t.workingHoursHeading());
    _section->setFooter(t.workingHoursFooter());
    _switchRow->setTitle(t.workingHoursOnly());
    _switchRow->setSubtitle(_hours.enabled ? t.workingHoursSpan(formatMinuteOfDay(_hours.startMinute),
                                                                formatMinuteOfDay(_hours.endMinute))
                                           : t.workingHoursAroundTheClock());
    _switchRow->leading()->setColour(AppColor::tideOn(b));
    showSwitch(_switch, _hours.enabled);
    // Past this point the picker, steppers and their rows are used without null checks, which
    // holds because buildSection made them for enabled hours.
    if (!_hours.enabled)
        return;

    _picker->setWeekdays(_hours.weekdays);
    _picker->setColour(AppColor::tideOn(b));
    _picker->setLanguage(t.localeName());
    // Each list is bounded by the other value, so a choice cannot bring the start up to the end.
    // With 540 to 1020 (09:00 to 17:00), the start may be 0 to 990 and the end 570 to 1440.
    QList<int> below, above;
    for (const int m : halfHours()) {
        if (m < _hours.endMinute)
            below << m;
        if (m > _hours.startMinute)
            above << m;
    }
    _start->setValues(below);
    _start->setValue(_hours.startMinute);
    _end->setValues(above);
    _end->setValue(_hours.endMinute);
    _startRow->setTitle(t.workingHoursStarts());
    _startRow->leading()->setColour(AppColor::amberOn(b));
    _endRow->setTitle(t.workingHoursEnds());
    _endRow->leading()->setColour(AppColor::tideOn(b));
}

QCoro::Task<> WorkingHoursSettings::_update(WorkingHours next)
{
    // The widget may be destroyed while a write is awaited. What is needed afterwards is copied
    // into locals, which live in the coroutine frame, and self tells whether the members may still
    // be touched.
    QPointer<WorkingHoursSettings> self(this);
    SettingsService *settings = _deps.settings;
    const std::function<QCoro::Task<bool>()> apply = _deps.applyWorkingHours;
    // Set before the first await, so a second change made during the write builds on this one
    // instead of on the older stored hours.
    _hours = next;
    redraw();
    std::exception_ptr failure;
    try {
        co_await settings->setWorkingHours(next);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Show what is stored, then let the failure go on to the handlers.
        if (self) {
            // Reads the service again instead of restoring a remembered value, as another change
            // may have been stored in the meantime.
            _hours = settings->workingHours();
            redraw();
        }
        // Leaves before the apply step, so the timer is not asked to apply hours that failed to
        // store.
        std::rethrow_exception(failure);
    }
    // Runs even if the widget is gone by now, because the hours are stored and the timer still has
    // to follow them. An empty callback is skipped and the returned bool is not used.
    if (apply)
        co_await apply();
}

} // namespace lumivanta
