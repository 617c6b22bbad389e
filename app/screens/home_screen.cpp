/*
 * Swaps the main window's content as the navigation's current item changes. showPage decides what
 * has to exist: for the break page, that page alone in the outer layout; otherwise a frame with
 * the rail, a page slot and a banner slot. The widget pointers are null while nothing is built, so
 * the setters keep their values for a later build. A change of the timer's state or of the palette
 * goes to updateAmbience and rebuilds no page.
 */
#include "app/screens/home_screen.h"

#include "app/utils/theme_style.h"
#include "app/widgets/ambient_background.h"
#include "app/widgets/app_navigation_bar.h"
#include "app/widgets/content_area.h"
#include "app/widgets/custom_title_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace lumivanta {

namespace {

// Removes a view now and deletes it once control returns to the event loop: the view may be
// the one whose tap led here.
template<typename T>
void discard(QPointer<T> &view)
{
    if (!view)
        return;
    if (QWidget *parent = view->parentWidget(); parent && parent->layout())
        parent->layout()->removeWidget(view);
    // The widget stays a child until it is deleted, so hiding it keeps it from showing beside its
    // replacement.
    view->hide();
    view->deleteLater();
    // Cleared by hand because the QPointer would otherwise stay set until the deferred deletion,
    // and showPage and updateBanner take null as the sign to build.
    view = nullptr;
}

} // namespace

// The state picks the washes, the page the strength; the state affects the strength only on pages
// outside the 0.35 group. Focusing gives the same washes on the statistics page at 0.35 and on the
// timer page at 1.0; with state none the timer page gets 0.6.
HomeAmbience homeAmbience(NavigationItem page, TimerState state, Brightness b)
{
    HomeAmbience a{AppColor::tideOn(b), AppColor::balmOn(b), 0};
    switch (state) {
    case TimerState::focusing:
        a.secondaryWash = hexColor(0x2F5BC4);
        break;
    case TimerState::breaking:
    case TimerState::idle:
        a.primaryWash = AppColor::balmOn(b);
        a.secondaryWash = hexColor(0x0F7D68);
        break;
    case TimerState::none:
        break;
    }
    switch (page) {
    case NavigationItem::settings:
    case NavigationItem::settingsTimer:
    case NavigationItem::statistics:
    case NavigationItem::debug:
        a.intensity = 0.35;
        break;
    default:
        a.intensity = state == TimerState::none ? 0.6 : 1.0;
        break;
    }
    return a;
}

QWidget *HomeScreen::placeholderPage(NavigationItem page)
{
    auto *area = new ContentArea;
    area->setObjectName(QStringLiteral("placeholder-%1").arg(int(page)));
    if (page == NavigationItem::breakTime)
        area->setAutoFillBackground(true); // fills the window without the frame's background
    return area;
}

HomeScreen::HomeScreen(NavigationService &navigation, std::function<void()> onThemeToggle, bool isDarkMode,
                       QWidget *parent)
    : QWidget(parent),
      _navigation(navigation),
      _onThemeToggle(std::move(onThemeToggle)),
      _dark(isDarkMode),
      _pageFactory(&HomeScreen::placeholderPage),
      _shown(_navigation.currentItem.value())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Builds at once only if the parent's window is already visible; otherwise the first show
    // event does it.
    showPage();
    _pageNotifier = _navigation.currentItem.addNotifier([this] { showPage(); });
    _stateNotifier = _timerState.addNotifier([this] { updateAmbience(); });
}

HomeScreen::~HomeScreen() = default;

void HomeScreen::setDarkMode(bool dark)
{
    _dark = dark;
    if (_rail)
        _rail->setDarkMode(dark);
}

void HomeScreen::setTimerState(QPropertyBinding<TimerState> state)
{
    _timerState.setBinding(std::move(state));
}

void HomeScreen::setPageFactory(PageFactory factory)
{
    _pageFactory = std::move(factory);
    // With _page null, showPage treats the page as changed and calls the new factory although the
    // item is the same.
    discard(_page);
    showPage();
}

void HomeScreen::setStatusBannerFactory(BannerFactory factory)
{
    _bannerFactory = std::move(factory);
    discard(_banner);
    updateBanner();
}

void HomeScreen::setWindowControl(WindowFrameControl *control)
{
    _control = control;
    if (_frame)
        _frame->setWindowControl(control);
}

void HomeScreen::buildFrame()
{
    _rail = new AppNavigationBar(_shown, [this](NavigationItem item) { _navigation.navigateTo(item); }, _dark,
                                 _onThemeToggle);
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(_rail);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _pageSlot = new QWidget;
    _pageSlot->setLayout(new QVBoxLayout);
    _pageSlot->layout()->setContentsMargins(0, 0, 0, 0);
    _bannerSlot = new QWidget;
    _bannerSlot->setLayout(new QVBoxLayout);
    _bannerSlot->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_pageSlot, 1);
    column->addWidget(_bannerSlot, 0);
    row->addLayout(column, 1);

    _background = new AmbientBackground;
    _background->setChild(content);
    _frame = new CustomTitleBar(_background, this);
    _frame->setWindowControl(_control);
    layout()->addWidget(_frame);
}

void HomeScreen::showPage()
{
    // Nothing is built for a hidden window: its show event builds the page it is on.
    if (!window()->isVisible())
        return;
    const NavigationItem page = _navigation.currentItem.value();
    // Compared before _shown is overwritten; a missing page also counts as a change, as after
    // releaseContent.
    const bool changed = page != _shown || !_page;
    _shown = page;
    if (page == NavigationItem::breakTime) {
        if (changed) {
            discardContent();
            _page = _pageFactory(page);
            layout()->addWidget(_page);
        }
        return;
    }
    if (!_frame) {
        // Coming from the break page, _page is still that page in the outer layout and has to
        // leave before the frame moves in. This also nulls _page, so the test below builds the new
        // one.
        discard(_page);
        buildFrame();
    }
    if (changed || !_page) {
        discard(_page);
        _page = _pageFactory(page);
        _pageSlot->layout()->addWidget(_page);
    }
    _rail->setCurrentItem(page);
    updateBanner();
    updateAmbience();
}

void HomeScreen::discardContent()
{
    discard(_page);
    discard(_frame); // the rail, the background and the banner with it
    // These widgets are deleted later with the frame, so their pointers are reset now; the two
    // slots are plain pointers and would dangle.
    _rail = nullptr;
    _background = nullptr;
    _banner = nullptr;
    _pageSlot = _bannerSlot = nullptr;
}

void HomeScreen::releaseContent()
{
    if (window()->isVisible())
        return;
    discardContent();
}

// Qt marks the window visible before it sends this event, so showPage passes its own visibility
// check.
void HomeScreen::showEvent(QShowEvent *event)
{
    // Also when a page survived the hide: a move made meanwhile was not shown.
    showPage();
    QWidget::showEvent(event);
}

void HomeScreen::updateBanner()
{
    if (!_frame)
        return;
    if (_shown == NavigationItem::timer || !_bannerFactory) {
        discard(_banner);
        return;
    }
    // The banner is kept when moving between pages that show it, and made anew after the timer
    // page or with a new frame.
    if (!_banner) {
        _banner = _bannerFactory();
        _bannerSlot->layout()->addWidget(_banner);
    }
}

void HomeScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        updateAmbience(); // the washes are the theme's colours
    QWidget::changeEvent(event);
}

void HomeScreen::updateAmbience()
{
    if (!_background)
        return;
    const HomeAmbience a = homeAmbience(_shown, _timerState.value(), currentTheme().brightness);
    _background->setPrimaryWash(a.primaryWash);
    _background->setSecondaryWash(a.secondaryWash);
    _background->setIntensity(a.intensity);
}

} // namespace lumivanta
