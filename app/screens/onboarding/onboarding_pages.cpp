/*
 * Fills the first-run pages from the settings and writes the user's choices back. A constructor
 * creates the cards, gives their callbacks a setter to run, and ends with `redraw`, which reads
 * settings, texts and colours anew and passes them to the cards. A changed control goes through
 * `store`, which starts the setter and redraws the whole page, so cards that depend on a switch
 * appear or vanish in the same pass. The language picker takes its own path through
 * `chooseLanguage`. Since `redraw` uses the cards unchecked, they must all exist before it is
 * first called.
 */
#include "app/screens/onboarding/onboarding_pages.h"

#include "app/l10n/app_localizations.h"
#include "app/screens/settings/setting_rows.h"
#include "app/settings/settings_service.h"
#include "app/utils/theme_style.h"
#include "app/widgets/corner_radii.h"
#include "core/detach.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace lumivanta {

namespace {
// Pairs each limit with its text. The number itself is the key, and 0 gets the text for no limit:
// {0, 1, 2} becomes "no limit", once and twice in the current language.
QList<std::pair<int, QString>> limitChoices(const AppLocalizations &t, const QList<int> &limits)
{
    QList<std::pair<int, QString>> choices;
    for (const int n : limits)
        choices.append({n, n == 0 ? t.onboardingNoLimit() : t.onboardingTimes(n)});
    return choices;
}

// The returned function holds `t` by reference, and a slider card keeps that function until its
// next `show`. The object behind `t` must therefore outlive the redraw that passes it; a local
// copy would leave the reference dangling.
std::function<QString(int)> minutesText(const AppLocalizations &t)
{
    return [&t](int minutes) { return t.onboardingMinutes(minutes); };
}
} // namespace

OnboardingColours OnboardingColours::current()
{
    // Looked up at each call, so a redraw after a theme change gets the shades for the new
    // brightness.
    const Brightness b = currentTheme().brightness;
    return {AppColor::tideOn(b), AppColor::balmOn(b), AppColor::amberOn(b)};
}

// --- page ---

OnboardingPage::OnboardingPage(SettingsService &settings, bool centred, QWidget *parent)
    : OnboardingPageShell(centred, parent), _settings(settings)
{
}

// `T` is deduced from both the setter and the value, so the two types must match exactly: an int
// for a setter that takes an int. The body is in this .cpp, so code elsewhere cannot instantiate
// it implicitly.
template<typename T>
void OnboardingPage::store(QCoro::Task<> (SettingsService::*setter)(T), T value)
{
    // A QCoro task runs at once up to its first suspension, so the redraw shows what the setter
    // has stored by then, and not necessarily the value passed in.
    detach((_settings.*setter)(value));
    redraw();
}

void OnboardingPage::changeEvent(QEvent *event)
{
    // The widgets hold finished strings and colours, so either change calls for filling them
    // again.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        redraw();
    OnboardingPageShell::changeEvent(event);
}

// --- page 1 ---

WelcomePage::WelcomePage(SettingsService &settings, QWidget *parent)
    : OnboardingPage(settings, true, parent),
      _image(new QLabel),
      _heading(onboardingLabel()),
      _intro(onboardingLabel())
{
    _image->setPixmap(QPixmap(QStringLiteral(":/assets/Kestrova128.png")));
    _image->setFixedSize(128, 128);
    // The pixmap is scaled to the fixed box, whatever its own size.
    _image->setScaledContents(true);
    _heading->setAlignment(Qt::AlignHCenter);
    _intro->setAlignment(Qt::AlignHCenter);
    _intro->setWordWrap(true);
    // The page has a heading of its own because the frame's title would come before any child, and
    // here the image has to be on top.
    addChild(_image, Qt::AlignHCenter);
    addChild(_heading);
    addChild(_intro);
    auto *cards = new QWidget;
    auto *cardColumn = new QVBoxLayout(cards);
    cardColumn->setContentsMargins(0, 12, 0, 0);
    cardColumn->setSpacing(12);
    // The order matters: `redraw` addresses these cards as 0, 1 and 2 to give them their colours
    // and texts.
    for (const char *icon : {"timer", "shieldPlus", "monitor"}) {
        auto *card = new FeatureCard(QLatin1String(icon));
        _features.push_back(card);
        cardColumn->addWidget(card);
    }
    addChild(cards);

    // Entry 1 is German and anything else English; `redraw` applies the same mapping in reverse,
    // so both places must change together when a language is added.
    _language = new SettingDropdown([this](int index) {
        detach(chooseLanguage(index == 1 ? QStringLiteral("de") : QStringLiteral("en")));
    });
    // A direct child of the page and not of the column, so it does not scroll with the content. No
    // layout places it, which is why `resizeEvent` and `redraw` do.
    _languagePill = new GlassPanel(GlassLevel::card, this);
    _languagePill->setShowBorder(true);
    _languagePill->setBorderRadius(CornerRadii::all(pillRadius));
    _languagePill->setPadding(QMargins(14, 4, 10, 4));
    _languagePill->setChild(_language);
    redraw();
}

// Does not redraw, unlike `store`; the page is refreshed when a LanguageChange event reaches it.
// The code is taken by value because a coroutine keeps its parameters in its frame, where a
// reference could dangle after a suspension.
QCoro::Task<> WelcomePage::chooseLanguage(QString code)
{
    co_await _settings.setLocale(std::move(code));
}

void WelcomePage::resizeEvent(QResizeEvent *event)
{
    OnboardingPage::resizeEvent(event);
    _languagePill->adjustSize();
    // Keeps 20 px free at the right: a page 900 px wide with a pill of 140 puts it at x = 740.
    _languagePill->move(width() - _languagePill->width() - 20, 20);
    // Keeps the pill above the scroll area, which covers the whole page.
    _languagePill->raise();
}

void WelcomePage::redraw()
{
    const AppLocalizations &t = AppLocalizations::of(this);
    const OnboardingColours c = OnboardingColours::current();
    // Empty texts keep the frame's own labels hidden.
    setTexts(QString(), QString());
    styleLabel(_heading, &TextTheme::headlineMedium, &ColorScheme::onSurface, 700);
    styleLabel(_intro, &TextTheme::bodyLarge, &ColorScheme::onSurfaceVariant);
    _heading->setText(t.onboardingWelcomeTitle());
    _intro->setText(t.onboardingWelcomeSubtitle());
    _features[0]->show(c.tide, t.onboardingSmartTimerTitle(), t.onboardingSmartTimerDescription());
    _features[1]->show(c.balm, t.onboardingHealthFirstTitle(), t.onboardingHealthFirstDescription());
    _features[2]->show(c.amber, t.onboardingDesktopTitle(), t.onboardingDesktopDescription());
    // A stored locale other than "de" is shown as English.
    const int selected = _settings.locale.value() == QLatin1String("de") ? 1 : 0;
    _language->show({{0, t.onboardingLanguageEnglish()}, {1, t.onboardingLanguageGerman()}}, selected);
    // The new texts can change the pill's width, so it is resized first and then moved, as its x
    // depends on that width.
    _languagePill->adjustSize();
    _languagePill->move(width() - _languagePill->width() - 20, 20);
}

// --- page 2 ---

TimerLengthsPage::TimerLengthsPage(SettingsService &settings, QWidget *parent) : OnboardingPage(settings, false, parent)
{
    // The divisions give steps of whole minutes: (60 - 5) / 11 = 5 here and (15 - 1) / 14 = 1 for
    // the break.
    _focus = new SliderCard(5, 60, 11, [this](int v) { store(&SettingsService::setFocusDuration, v); });
    _break = new SliderCard(1, 15, 14, [this](int v) { store(&SettingsService::setBreakDuration, v); });
    addChild(_focus);
    addChild(_break);
    redraw();
}

void TimerLengthsPage::redraw()
{
    const AppLocalizations &t = AppLocalizations::of(this);
    const OnboardingColours c = OnboardingColours::current();
    setTexts(t.onboardingTimerTitle(), t.onboardingTimerSubtitle());
    _focus->show(c.tide, t.onboardingScreenDuration(), _settings.focusDurationMinutes(), minutesText(t));
    _break->show(c.balm, t.onboardingBreakDuration(), _settings.breakDurationMinutes(), minutesText(t));
}

// --- page 3 ---

LongBreakPage::LongBreakPage(SettingsService &settings, QWidget *parent) : OnboardingPage(settings, false, parent)
{
    _enable = new SwitchCard([this](bool on) { store(&SettingsService::setLongBreakEnabled, on); });
    // Eight divisions from 5 to 45 make steps of 5 minutes.
    _duration = new SliderCard(5, 45, 8, [this](int v) { store(&SettingsService::setLongBreakDuration, v); });
    _interval = new DropdownCard([this](int v) { store(&SettingsService::setLongBreakInterval, v); });
    addChild(_enable);
    addChild(_duration);
    addChild(_interval);
    redraw();
}

void LongBreakPage::redraw()
{
    const AppLocalizations &t = AppLocalizations::of(this);
    const QColor balm = OnboardingColours::current().balm;
    const bool on = _settings.longBreakEnabled();
    setTexts(t.onboardingLongBreakTitle(), t.onboardingLongBreakSubtitle());
    _enable->show(balm, t.onboardingEnableLongBreaks(), t.onboardingLongBreakSubtitle(), on);
    _duration->setVisible(on);
    // Filled even while hidden, so the card is up to date when the switch brings it back.
    _duration->show(balm, t.onboardingLongBreakDuration(), _settings.longBreakDurationMinutes(), minutesText(t));
    _interval->setVisible(on);
    QList<std::pair<int, QString>> intervals;
    // The key is the number of sessions itself, from 2 to 6, and is matched against the stored
    // interval.
    for (int n = 2; n <= 6; ++n)
        intervals.append({n, t.onboardingEverySessions(n)});
    _interval->show(balm, t.onboardingLongBreakInterval(), intervals, _settings.longBreakInterval());
}

// --- page 4 ---

const QList<int> BreakBehaviorPage::skipLimits{0, 1, 2, 3};
// These are the limits themselves, used as keys of the entries, and not indexes; 4 is not among
// them.
const QList<int> BreakBehaviorPage::snoozeLimits{0, 1, 2, 3, 5};

BreakBehaviorPage::BreakBehaviorPage(SettingsService &settings, QWidget *parent) : OnboardingPage(settings, false, parent)
{
    _skip = new SwitchCard([this](bool on) { store(&SettingsService::setAllowSkipBreaks, on); });
    _skipLimit = new DropdownCard([this](int v) { store(&SettingsService::setSkipBreakLimit, v); });
    _snooze = new SwitchCard([this](bool on) { store(&SettingsService::setAllowSnoozeBreaks, on); });
    _snoozeLimit = new DropdownCard([this](int v) { store(&SettingsService::setSnoozeBreakLimit, v); });
    addChild(_skip);
    addChild(_skipLimit);
    addChild(_snooze);
    addChild(_snoozeLimit);
    redraw();
}

void BreakBehaviorPage::redraw()
{
    const AppLocalizations &t = AppLocalizations::of(this);
    const OnboardingColours c = OnboardingColours::current();
    setTexts(t.onboardingBreakBehaviorTitle(), t.onboardingBreakBehaviorSubtitle());
    const bool skip = _settings.allowSkipBreaks();
    const bool snooze = _settings.allowSnoozeBreaks();
    _skip->show(c.amber, t.onboardingAllowSkip(), t.onboardingAllowSkipDescription(), skip);
    // Switching off hides the limit card, but nothing on this page resets the limit. Skipping and
    // snoozing are handled independently of each other.
    _skipLimit->setVisible(skip);
    _skipLimit->show(c.amber, t.onboardingSkipLimit(), limitChoices(t, skipLimits), _settings.skipBreakLimit());
    _snooze->show(c.tide, t.onboardingAllowSnooze(), t.onboardingAllowSnoozeDescription(), snooze);
    _snoozeLimit->setVisible(snooze);
    _snoozeLimit->show(c.tide, t.onboardingSnoozeLimit(), limitChoices(t, snoozeLimits), _settings.snoozeBreakLimit());
}

// --- page 6 ---

AppBehaviorPage::AppBehaviorPage(SettingsService &settings, QWidget *parent) : OnboardingPage(settings, false, parent)
{
    _autostart = new SwitchCard([this](bool on) { store(&SettingsService::setAutostartEnabled, on); });
    // The two setters differ by just "up" in their names and both take a bool, so swapping them
    // would still compile. The getters in `redraw` must be paired the same way.
    _launchAtLogin = new SwitchCard([this](bool on) { store(&SettingsService::setAutostartupEnabled, on); });
    // Only stored: the overlay windows follow it at the next start.
    _allDisplays = new SwitchCard([this](bool on) { store(&SettingsService::setShowBreakRemindersOnAllDisplays, on); });
    addChild(_autostart);
    addChild(_launchAtLogin);
    addChild(_allDisplays);
    redraw();
}

void AppBehaviorPage::redraw()
{
    const AppLocalizations &t = AppLocalizations::of(this);
    const QColor tide = OnboardingColours::current().tide;
    setTexts(t.onboardingAppBehaviorTitle(), t.onboardingAppBehaviorSubtitle());
    _autostart->show(tide, t.onboardingAutoStart(), t.onboardingAutoStartDescription(), _settings.autostartEnabled());
    _launchAtLogin->show(tide, t.onboardingLaunchOnStart(), t.onboardingLaunchOnStartDescription(),
                         _settings.autostartupEnabled());
    _allDisplays->show(tide, t.settingsAllDisplays(), t.settingsAllDisplaysSubtitle(),
                       _settings.showBreakRemindersOnAllDisplays());
}

} // namespace lumivanta
