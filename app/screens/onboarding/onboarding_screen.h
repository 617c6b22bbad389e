#pragma once
// The first-run setup of the main window: six pages in a pager that only the bottom bar moves,
// over an ambient background. Every control stores its choice at once, so quitting half-way
// keeps it; "Get Started" on the last page stores that the first run is over and calls
// `onComplete`.
#include <QCoroTask>
#include <QWidget>
#include <array>
#include <functional>

namespace lumivanta {

class AmbientBackground;
class OnboardingBottomBar;
class OnboardingPage;
class OnboardingPager;
class ReminderService;
class SettingsService;

class OnboardingScreen : public QWidget
{
    Q_OBJECT
public:
    struct Deps
    {
        SettingsService *settings = nullptr;
        ReminderService *reminders = nullptr;
    };

    OnboardingScreen(Deps deps, std::function<void()> onComplete, QWidget *parent = nullptr);
    ~OnboardingScreen() override;

    static constexpr int pageCount = 6;

    int currentPage() const { return _currentPage; }
    OnboardingPager *pager() const { return _pager; }
    OnboardingBottomBar *bottomBar() const { return _bar; }
    OnboardingPage *page(int index) const { return _pages[index]; }
    AmbientBackground *background() const { return _background; }

    void _nextPage();
    void _previousPage();
    QCoro::Task<> _finishOnboarding();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onPageChanged(int index);
    void redraw();

    Deps _deps;
    std::function<void()> _onComplete;
    int _currentPage = 0;
    bool _shownOnce = false;
    AmbientBackground *_background;
    OnboardingPager *_pager;
    OnboardingBottomBar *_bar;
    std::array<OnboardingPage *, pageCount> _pages{};
};

} // namespace lumivanta
