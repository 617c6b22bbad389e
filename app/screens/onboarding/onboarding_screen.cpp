/*
 * Keeps a pager, its pages and a bottom bar in step through one page index. A button press only
 * asks the pager to move; the pager then reports the page it reached, and that report updates the
 * index and redraws the bar. Going forward from the last page starts a settings write instead of a
 * move. Texts and colours are read again at each redraw, so a language or theme change needs no
 * other handling here.
 */
#include "app/screens/onboarding/onboarding_screen.h"

#include "app/l10n/app_localizations.h"
#include "app/screens/onboarding/onboarding_bottom_bar.h"
#include "app/screens/onboarding/onboarding_pager.h"
#include "app/screens/onboarding/onboarding_pages.h"
#include "app/services/reminder_service.h"
#include "app/settings/settings_service.h"
#include "app/utils/theme_style.h"
#include "app/widgets/ambient_background.h"
#include "core/detach.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace lumivanta {

OnboardingScreen::OnboardingScreen(Deps deps, std::function<void()> onComplete, QWidget *parent)
    : QWidget(parent), _deps(deps), _onComplete(std::move(onComplete)), _background(new AmbientBackground)
{
    SettingsService &settings = *_deps.settings;
    _pager = new OnboardingPager;
    // Array order is page order: the pager is filled in this sequence, so index 2 is the
    // long-break page.
    _pages = {new WelcomePage(settings),       new TimerLengthsPage(settings),
              new LongBreakPage(settings),     new BreakBehaviorPage(settings),
              new ReminderSettingsPage(settings, *_deps.reminders), new AppBehaviorPage(settings)};
    for (OnboardingPage *page : _pages)
        _pager->addPage(page);
    connect(_pager, &OnboardingPager::pageChanged, this, [this](int index) { onPageChanged(index); });
    _bar = new OnboardingBottomBar(pageCount, [this] { _previousPage(); }, [this] { _nextPage(); });

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_pager, 1);
    column->addWidget(_bar);
    _background->setIntensity(0.7);
    _background->setChild(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_background);
    // No page change has been reported yet, so the bar gets its first labels and the background
    // its first washes from this call.
    redraw();
}

OnboardingScreen::~OnboardingScreen() = default;

void OnboardingScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_shownOnce)
        return;
    // A widget gets a show event each time it is shown again; the flag limits initialize() to one
    // call per screen.
    _shownOnce = true;
    // On a first run this seeds the built-in reminders; page 5 fills in when the list arrives.
    detach(_deps.reminders->initialize());
}

void OnboardingScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        redraw();
    QWidget::changeEvent(event);
}

void OnboardingScreen::_nextPage()
{
    // With six pages the last index is 5: on page 4 the press moves on to 5, on page 5 it
    // finishes.
    if (_currentPage >= pageCount - 1) {
        detach(_finishOnboarding());
        return;
    }
    _pager->moveTo(_currentPage + 1);
}

void OnboardingScreen::_previousPage()
{
    if (_currentPage > 0)
        _pager->moveTo(_currentPage - 1);
}

QCoro::Task<> OnboardingScreen::_finishOnboarding()
{
    // Both locals live in the coroutine frame. The screen may be destroyed during the write, which
    // `self` then reports, and the copied callback stays valid even if running it deletes the
    // screen.
    QPointer<OnboardingScreen> self(this);
    std::function<void()> onComplete = _onComplete;
    // A failed write ends here: the screen stays on its last page and can be finished again.
    co_await _deps.settings->setFirstRunCompleted();
    if (self && onComplete)
        onComplete();
}

void OnboardingScreen::onPageChanged(int index)
{
    _currentPage = index;
    redraw();
}

void OnboardingScreen::redraw()
{
    const AppLocalizations &t = AppLocalizations::of(this);
    const AppTheme &theme = currentTheme();
    const OnboardingColours c = OnboardingColours::current();
    _background->setPrimaryWash(c.tide);
    _background->setSecondaryWash(c.balm);
    const bool last = _currentPage >= pageCount - 1;
    _bar->showPage(_currentPage, t.onboardingBack(), last ? t.onboardingGetStarted() : t.onboardingNext(), c.tide,
                   theme.colors.onSurfaceVariant);
}

} // namespace lumivanta
