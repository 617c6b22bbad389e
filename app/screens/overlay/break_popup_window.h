#pragma once
// The root screen of a break overlay: the display behind dimmed, the break panel in the middle.
// It registers with the main runtime, follows the timer updates on its channel
// "sub_window_<monitor id>", shows its window at the first update of a break, and can end the
// break for every window.
#include "platform/channels/method_channel.h"

#include <QPointer>
#include <QProperty>
#include <QWidget>

namespace lumivanta {

class BreakWidget;
class HostWindow;
class WindowMessenger;

enum class ThemeMode { light, dark };

class BreakPopupWindow : public QWidget
{
    Q_OBJECT
public:
    struct Deps
    {
        WindowMessenger *channels = nullptr; // "main" and this overlay's own channel
        HostWindow *window = nullptr;        // this runtime's window
    };

    // Installs the channel's handler and sends "register" on "main" at once.
    BreakPopupWindow(int monitorId, QString languageCode, QProperty<ThemeMode> *themeMode, Deps deps,
                     QWidget *parent = nullptr);
    ~BreakPopupWindow() override;

    int monitorId() const { return _monitorId; }
    QString timeText() const { return _timeText; }
    double progress() const { return _progress; }
    bool shown() const { return _shown; }
    QString locale() const { return _locale; }
    BreakWidget *panel() const { return _panel; }

    // "03:05" for 185 seconds; minutes are not capped at 59.
    static QString formatRemaining(qint64 seconds);

    QCoro::Task<QCborValue> handle(MethodCall call);
    QCoro::Task<> _handleTimerUpdate(MethodCall call);
    QCoro::Task<> endBreakPremature();
    // The window's close event: ignored.
    void onWindowClose() {}

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QCoro::Task<> close();
    void setLocale(const QString &languageCode);
    void redraw();

    int _monitorId;
    QProperty<ThemeMode> *_themeMode;
    Deps _deps;
    MethodChannel _own;
    MethodChannel _main;
    QString _timeText = QStringLiteral("--:--");
    double _progress = 0;
    QString _locale;
    bool _shown = false;
    BreakWidget *_panel;
    QObject _windowEvents;
};

} // namespace lumivanta
