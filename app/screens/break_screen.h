#pragma once
// The break page of the main window; it fills the whole window. While the timer's prompt flag is
// up it shows the snooze prompt (the content of the host's 460 x 140 panel), otherwise the break
// panel on the calm background. Each visit creates a new screen, which reads the running focus
// period's snooze and skip counts once. After an action the screen stays blank while the window
// changes shape.
#include <QCoroTask>
#include <QPointer>
#include <QProperty>
#include <QWidget>

namespace lumivanta {

class AmbientBackground;
class BreakWidget;
class FaceSwitcher;
class NavigationService;
class SettingsService;
class SnoozeWidget;
class TimerService;
class WindowControl;

class BreakScreen : public QWidget
{
    Q_OBJECT
public:
    struct Deps
    {
        TimerService *timer = nullptr;
        SettingsService *settings = nullptr;
        NavigationService *navigation = nullptr;
        WindowControl *windows = nullptr;
    };

    explicit BreakScreen(Deps deps, QWidget *parent = nullptr);
    ~BreakScreen() override;

    // Seconds as "mm:ss": whole minutes and the seconds left over, each at least two digits.
    static QString _formatTime(int seconds);

    int skipCount() const { return _skipCount; }
    int snoozeCount() const { return _snoozeCount; }
    bool countsLoaded() const { return _countsLoaded; }
    bool countsLoading() const { return _countsLoading; }
    bool leaving() const { return _leaving; }

    // The face shown ("snooze", "break", or empty while leaving) and the views of the faces.
    QString faceKey() const;
    SnoozeWidget *snoozeWidget() const;
    BreakWidget *breakWidget() const;
    AmbientBackground *background() const;

    QCoro::Task<> _onStartNow();
    QCoro::Task<> _onSnooze(int minutes);
    QCoro::Task<> _onSkipUpcomingBreak();
    QCoro::Task<> _onEndBreak();
    QCoro::Task<> _refreshCounts();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Brings the face up to date with the timer; coalesced to once per turn of the event loop.
    void scheduleBuild();
    void build();
    QWidget *makeSnoozeFace();
    QWidget *makeBreakFace();
    void updateBackground();
    void setLeaving();

    Deps _deps;
    int _skipCount = 0;
    int _snoozeCount = 0;
    bool _countsLoaded = false;
    bool _countsLoading = false;
    bool _leaving = false;
    bool _buildPending = false;

    FaceSwitcher *_faces;
    QPointer<SnoozeWidget> _snooze;
    QPointer<BreakWidget> _break;
    QPointer<AmbientBackground> _background;
    QPropertyNotifier _promptNotifier;
    QPropertyNotifier _remainingNotifier;
    QPropertyNotifier _totalNotifier;
};

} // namespace lumivanta
