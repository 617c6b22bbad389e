#pragma once
// The on-hold sheet: a modal sheet over the main window to put breaks and reminders on hold until
// a chosen moment up to the coming midnight. Four presets and a quarter-hour stepper choose the
// end, a note says what the hold costs in today's score, and "Hold" starts it.
#include "app/widgets/modal_barrier.h"
#include "app/widgets/value_stepper.h"

#include <QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;

namespace lumivanta {

class Clock;
class DialogButton;
class GlassPanel;
class Latch;
class PillButton;
class SettingsService;

class OnHoldSheet : public ModalBarrier
{
    Q_OBJECT
public:
    struct Deps
    {
        SettingsService *settings = nullptr; // the language and the working hours
        // TimerService.putOnHold.
        std::function<QCoro::Task<>(QDateTime until)> putOnHold;
        // Holds already started today (the day's onHoldCount).
        std::function<QCoro::Task<int>()> holdsToday;
        Clock *clock = nullptr; // the runtime's clock when absent
    };

    // Opens the sheet over the window of `context`; `closed` is released when it closes.
    static OnHoldSheet *open(QWidget *context, Deps deps, std::shared_ptr<Latch> closed = {});
    ~OnHoldSheet() override;

    // The local date-time of t's date and hour at the next quarter hour from its minute on,
    // seconds dropped; a minute of 60 rolls into the next hour.
    static QDateTime _roundUp(const QDateTime &t);
    // The quarter hours from the first one at least 15 minutes ahead up to the next midnight,
    // with `until` among them, sorted.
    static QList<QDateTime> _choices(const QDateTime &now, const QDateTime &until);
    // "in 45 min", "in 1:10 h": the time from now to t, rounded up to the minute.
    static QString stepLabel(const QString &language, const QDateTime &now, const QDateTime &t);

    QDateTime until() const { return _until; }
    int holdsToday() const { return _holdsToday; }
    QList<QWidget *> presets() const { return _presets; }
    ValueStepper<QDateTime> *stepper() const { return _stepper; }
    QLabel *untilLabel() const { return _untilText; }
    QLabel *noteLabel() const { return _note; }
    DialogButton *cancelButton() const { return _cancel; }
    PillButton *holdButton() const { return _hold; }

    static constexpr int maxWidth = 440;
    static constexpr qreal barrierOpacity = 0.32;

    QCoro::Task<> _confirm();

protected:
    void barrierTapped() override { close(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OnHoldSheet(QWidget *window, Deps deps, std::shared_ptr<Latch> closed);
    QDateTime now() const;
    void choose(const QDateTime &until);
    void rebuild();
    QCoro::Task<> loadHoldsToday();

    Deps _deps;
    std::shared_ptr<Latch> _closed;
    QDateTime _until;
    int _holdsToday = 0;
    bool _confirming = false;
    GlassPanel *_panel;
    QLabel *_title;
    QLabel *_subtitle;
    QList<QWidget *> _presets;
    QLabel *_untilCaption;
    QLabel *_untilText;
    ValueStepper<QDateTime> *_stepper;
    QWidget *_noteIcon;
    QLabel *_note;
    DialogButton *_cancel;
    PillButton *_hold;
};

// Opens the sheet and completes when it closes.
QCoro::Task<> showOnHoldSheet(QWidget *context, OnHoldSheet::Deps deps);

} // namespace lumivanta
