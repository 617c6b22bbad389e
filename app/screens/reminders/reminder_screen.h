#pragma once
// The reminder page: every reminder that is not hidden with its switch and today's completions,
// the way into the editor for a new or an existing reminder, and the way back for hidden built-in
// reminders. Follows the reminder service's list and today's counts.
#include <QProperty>
#include <QWidget>

class QVBoxLayout;

namespace lumivanta {

class ReminderService;
class TextButton;

class ReminderScreen : public QWidget
{
    Q_OBJECT
public:
    explicit ReminderScreen(ReminderService &reminders, QWidget *parent = nullptr);
    ~ReminderScreen() override;

    // The rows shown, in order (reminder ids); empty while the list has not loaded.
    QStringList shownIds() const;
    TextButton *restoreButton() const { return _restore; }
    QWidget *newButton() const { return _new; }
    // The row of a reminder, or null.
    QWidget *rowOf(const QString &id) const;

    static constexpr int maxColumnWidth = 720;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuildLater();
    void buildBody();

    ReminderService &_reminders;
    QWidget *_new = nullptr;
    QVBoxLayout *_bodySlot = nullptr;
    QWidget *_body = nullptr;
    TextButton *_restore = nullptr;
    bool _rebuildPending = false;
    std::vector<QPropertyNotifier> _cells;
};

} // namespace lumivanta
