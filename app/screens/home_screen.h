#pragma once
// The main window's content once the onboarding is done: the navigation rail, the current page
// and, on pages other than the timer page, the status banner, all over an ambient background
// whose washes follow the timer; a 40 px strip at the top moves and zooms the frameless window.
// The break page instead fills the whole window. A page is created afresh each time it is
// shown and kept while only the timer's state changes.
#include "app/services/navigation_service.h"
#include "app/timer/timer_state.h"
#include "app/utils/app_color.h"
#include "app/widgets/ambient_background.h"
#include "app/widgets/app_navigation_bar.h"
#include "app/widgets/custom_title_bar.h"

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <functional>

namespace lumivanta {

class WindowFrameControl;

// The background's washes and strength for a page and a timer state.
struct HomeAmbience
{
    QColor primaryWash;
    QColor secondaryWash;
    qreal intensity;
    bool operator==(const HomeAmbience &) const = default;
};
HomeAmbience homeAmbience(NavigationItem page, TimerState state, Brightness brightness);

class HomeScreen : public QWidget
{
    Q_OBJECT
public:
    // Builds the view of a page; the home screen owns what it returns.
    using PageFactory = std::function<QWidget *(NavigationItem page)>;
    using BannerFactory = std::function<QWidget *()>;

    // Follows the navigation's page cell; the frame and the page exist only while the window shows.
    HomeScreen(NavigationService &navigation, std::function<void()> onThemeToggle, bool isDarkMode,
               QWidget *parent = nullptr);
    ~HomeScreen() override;

    void setDarkMode(bool dark);
    // The timer state the background follows; until it is given, `none`.
    void setTimerState(QPropertyBinding<TimerState> state);
    // Pages of the frame and the break page; by default an empty placeholder per page.
    void setPageFactory(PageFactory factory);
    // The status banner under the pages other than the timer page; by default none.
    void setStatusBannerFactory(BannerFactory factory);
    // Moves and zooms the window from the title strip.
    void setWindowControl(WindowFrameControl *control);

    // Deletes the frame and the page while the window is hidden; they are built again when the
    // screen is next shown.
    void releaseContent();

    // The placeholder for a page that has no screen yet: an empty content area.
    static QWidget *placeholderPage(NavigationItem page);

    QWidget *currentPage() const { return _page; }
    QWidget *statusBanner() const { return _banner; }
    // Absent while the break page fills the window.
    CustomTitleBar *frame() const { return _frame; }
    AppNavigationBar *rail() const { return _rail; }
    AmbientBackground *background() const { return _background; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showPage();
    void buildFrame();
    void updateAmbience();
    void updateBanner();
    void discardContent();

    NavigationService &_navigation;
    std::function<void()> _onThemeToggle;
    bool _dark;
    QProperty<TimerState> _timerState{TimerState::none};
    PageFactory _pageFactory;
    BannerFactory _bannerFactory;
    WindowFrameControl *_control = nullptr;

    NavigationItem _shown;
    QPointer<QWidget> _page;
    QPointer<QWidget> _banner;
    QPointer<CustomTitleBar> _frame;
    QPointer<AppNavigationBar> _rail;
    QPointer<AmbientBackground> _background;
    QWidget *_pageSlot = nullptr;
    QWidget *_bannerSlot = nullptr;

    QPropertyNotifier _pageNotifier;
    QPropertyNotifier _stateNotifier;
};

} // namespace lumivanta
