#pragma once
// The working-hours block under the timer settings' cards: the switch, the weekdays and the
// start and end in half hours. A change is shown at once, then stored, then applied by the timer
// (entering or leaving a schedule hold). When storing fails, the stored hours are shown again.
#include "app/timer/working_hours.h"
#include "app/widgets/grouped_section.h"
#include "app/widgets/value_stepper.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace lumivanta {

class GroupedRow;
class SettingsService;
class WeekdayPicker;

class WorkingHoursSettings : public QWidget
{
    Q_OBJECT
public:
    struct Deps
    {
        SettingsService *settings = nullptr;
        // TimerService.applyWorkingHours.
        std::function<QCoro::Task<bool>()> applyWorkingHours;
    };

    explicit WorkingHoursSettings(Deps deps, QWidget *parent = nullptr);

    void redraw();

    const WorkingHours &hours() const { return _hours; }
    QCheckBox *enableSwitch() const { return _switch; }
    GroupedRow *switchRow() const { return _switchRow; }
    WeekdayPicker *weekdayPicker() const { return _picker; }
    ValueStepper<int> *startStepper() const { return _start; }
    ValueStepper<int> *endStepper() const { return _end; }
    GroupedSection *section() const { return _section; }

    // 0, 30, … 1440.
    static QList<int> halfHours();

    QCoro::Task<> _update(WorkingHours next);

private:
    void buildSection();

    Deps _deps;
    WorkingHours _hours;
    QLabel *_heading;
    QVBoxLayout *_layout;
    QPointer<GroupedSection> _section;
    QCheckBox *_switch = nullptr;
    GroupedRow *_switchRow = nullptr;
    WeekdayPicker *_picker = nullptr;
    ValueStepper<int> *_start = nullptr;
    ValueStepper<int> *_end = nullptr;
    GroupedRow *_startRow = nullptr;
    GroupedRow *_endRow = nullptr;
    bool _sectionEnabled = false;
};

} // namespace lumivanta
