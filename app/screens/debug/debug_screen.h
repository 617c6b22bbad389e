#pragma once
// A developer's test bench (English only, reached by no control of the application): opens the
// built-in reminders' popups, puts the main window into full screen and into the size and the
// corners of the pre-break prompt, and reports where the window really ended up.
#include "platform/displays.h"

#include <QCoroTask>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace lumivanta {

class HostWindow;
class ReminderService;
struct Reminder;

class DebugScreen : public QWidget
{
    Q_OBJECT
public:
    struct Deps
    {
        ReminderService *reminders = nullptr;
        HostWindow *hostWindow = nullptr;
        Displays *displays = nullptr;
        // A reminder's popup, recorded like one that fell due (WindowTrayService.showReminder).
        std::function<QCoro::Task<>(Reminder)> showReminder;
        // The queued normal show (WindowTrayService.showWindow).
        std::function<QCoro::Task<>()> showWindow;
    };

    explicit DebugScreen(Deps deps, QWidget *parent = nullptr);

    static constexpr QSizeF promptSize{460, 140};

    QString positionStatus() const { return _positionStatus; }
    QLabel *statusBox() const { return _status; }
    // The button with that label in the first (reminder and full-screen) or second (positioning) row.
    QPushButton *button(const QString &label, bool positioning = false) const;

    void _showReminderTest(const QString &id);
    QCoro::Task<> _makeFullscreen(bool on);
    QCoro::Task<> _positionWindow(QString key);

    // Where a corner test puts the prompt-sized window on the primary display.
    static QPointF cornerTarget(const QString &key, const DisplayInfo &primary);
    // The six lines of a corner test's report.
    static QString cornerReport(const QString &key, QPointF target, QPointF actualPosition, QSizeF actualSize,
                                const DisplayInfo &primary);

private:
    QPushButton *_posBtn(const QString &label, const QString &key);
    void setPositionStatus(const QString &status);

    Deps _deps;
    QString _positionStatus;
    QWidget *_actions;
    QWidget *_positions;
    QLabel *_status;
};

} // namespace lumivanta
