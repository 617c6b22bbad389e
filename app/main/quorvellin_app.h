#pragma once
// The root of the main runtime's user interface: language and theme from the settings cells, the
// window's background in step with dark mode, the last-active time saved when the window is
// hidden or the application leaves the foreground, and the home screen as content.
#include "app/screens/home_screen.h"

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <memory>

namespace lumivanta {

class LocaleFrame;
class WindowFrameControl;

class QuorvellinApp : public QWidget
{
    Q_OBJECT
public:
    explicit QuorvellinApp(QWidget *parent = nullptr);
    ~QuorvellinApp() override;

    bool showOnboarding() const { return _showOnboarding; }
    HomeScreen *homeScreen() const { return _home; }

    // The name a lifecycle state is logged with.
    static QString lifecycleName(Qt::ApplicationState state);

private:
    void _toggleTheme();
    void applyDarkMode();
    void applyLanguage();
    void onLifecycleChanged(Qt::ApplicationState state);

    bool _showOnboarding = false;
    std::unique_ptr<LocaleFrame> _localeFrame;
    std::unique_ptr<WindowFrameControl> _frameControl;
    QPointer<HomeScreen> _home;
    QPropertyNotifier _darkModeEffect;
    QPropertyNotifier _localeEffect;
};

} // namespace lumivanta
