#pragma once
// The reminder editor: a modal sheet in which the user creates a reminder or changes one (title,
// message, icon, tone, interval, daily window), with a live preview card, a preview popup, and
// Save, Hide (a built-in reminder) or Delete (one of the user's own) in the footer. Nothing is
// written before Save or Hide/Delete; closing it any other way discards the changes.
#include "app/models/records.h"
#include "app/reminders/reminder_tone.h"
#include "app/services/reminder_service.h"

#include <QCoroTask>
#include <QWidget>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace lumivanta {

class ElidedLabel;
class GroupedRow;
class ModalBarrier;
class PillButton;
class TextButton;
template<typename T>
class ValueStepper;

class ReminderEditorSheet : public QWidget
{
    Q_OBJECT
public:
    ReminderEditorSheet(ReminderService &service, std::optional<Reminder> reminder, QWidget *parent = nullptr);
    ~ReminderEditorSheet() override;

    bool isNew() const { return !_reminder; }
    bool isBuiltIn() const;
    bool canSave() const;
    bool isSaving() const { return _saving; }
    // The unsaved row the fields describe, as the preview shows it.
    Reminder draft() const;

    // The steppers' lists: the fixed values plus the current one when it is off the list.
    static QList<std::int64_t> intervalChoices(std::int64_t current);
    static QList<std::int64_t> minuteChoices(std::int64_t from, std::int64_t until);

    QLineEdit *titleField() const { return _title; }
    QLineEdit *messageField() const { return _message; }
    PillButton *saveButton() const { return _saveButton; }
    TextButton *removeButton() const { return _removeButton; }
    TextButton *previewButton() const { return _previewButton; }
    QCheckBox *limitSwitch() const { return _limitSwitch; }
    ValueStepper<std::int64_t> *intervalStepper() const { return _intervalStepper; }
    ValueStepper<std::int64_t> *fromStepper() const { return _fromStepper; }
    ValueStepper<std::int64_t> *untilStepper() const { return _untilStepper; }
    QWidget *previewCard() const { return _previewCard; }
    QString previewTitle() const;
    QColor toneColour() const;
    void selectIcon(const QString &name);
    void selectTone(ReminderTone tone);

    static constexpr QSize maximumSize{540, 760};
    // As tall as the window lets it be: the body scrolls.
    QSize sizeHint() const override { return maximumSize; }
    static constexpr int titleLength = 40;
    static constexpr int messageLength = 90;

Q_SIGNALS:
    void closeRequested();

private:
    QWidget *buildHeader();
    QWidget *buildBody();
    QWidget *buildFooter();
    QWidget *buildIconGrid();
    QWidget *buildTonePicker();
    QWidget *buildSchedule();
    void _refresh();
    QCoro::Task<> _save();
    QCoro::Task<> _remove();
    ReminderDraft fields() const;

    ReminderService &_service;
    std::optional<Reminder> _reminder;
    QString _iconName;
    ReminderTone _tone;
    std::int64_t _interval;
    bool _limitHours;
    std::int64_t _from;
    std::int64_t _until;
    bool _saving = false;

    QLineEdit *_title = nullptr;
    QLineEdit *_message = nullptr;
    QWidget *_previewCard = nullptr;
    QWidget *_iconGrid = nullptr;
    QWidget *_tonePicker = nullptr;
    GroupedRow *_limitRow = nullptr;
    QCheckBox *_limitSwitch = nullptr;
    QWidget *_window = nullptr;
    ValueStepper<std::int64_t> *_intervalStepper = nullptr;
    ValueStepper<std::int64_t> *_fromStepper = nullptr;
    ValueStepper<std::int64_t> *_untilStepper = nullptr;
    PillButton *_saveButton = nullptr;
    TextButton *_removeButton = nullptr;
    TextButton *_previewButton = nullptr;
};

// Opens the editor over the window of `context` for `reminder`, or for a new one without it.
ModalBarrier *showReminderEditor(QWidget *context, ReminderService &service, std::optional<Reminder> reminder);

} // namespace lumivanta
