/*
 * Shows the language, the display switch, the version and the links, and carries out what the user
 * does with them. A change runs as a detached coroutine that stores the value and then redraws the
 * page from the settings. A tap on a link tries to open its target and falls back to the
 * clipboard. The page can be destroyed while a coroutine waits, so each one holds a `QPointer` to
 * it and copies what it still needs before the first `co_await`.
 */
#include "app/screens/settings/settings_screen.h"

#include "app/l10n/app_localizations.h"
#include "app/screens/settings/setting_rows.h"
#include "app/settings/settings_service.h"
#include "core/console.h"
#include "core/detach.h"
#include "core/errors.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glyph.h"
#include "app/widgets/snack_bar.h"
#include "platform/url_launcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace lumivanta {

const QString SettingsScreen::homePage = QStringLiteral("https://lumivanta.app");
const QString SettingsScreen::supportAddress = QStringLiteral("support@lumivanta.app");

namespace {

const QColor kLanguageColour = hexColor(0x3D6FE5);

// The open-in-new-window sign at the right end of a link row.
class ExternalLinkMark : public QWidget
{
public:
    ExternalLinkMark() { setFixedSize(20, 20); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        drawGlyph(p, QRectF(rect()), QStringLiteral("externalLink"), 18, currentTheme().colors.onSurfaceVariant);
    }
};

// The texts are kept as member function pointers, so each redraw looks them up in the current
// language.
struct Link
{
    const char *icon;
    QString (AppLocalizations::*title)() const;
    QString (AppLocalizations::*subtitle)() const;
    QString target;
};

// The constructor builds one row per entry and `redraw` matches rows to entries by index, so the
// list must have the same length and order on each call.
QList<Link> links()
{
    return {
        {"globe", &AppLocalizations::settingsWebsite, &AppLocalizations::settingsWebsiteSubtitle, SettingsScreen::homePage},
        {"fileText", &AppLocalizations::settingsTerms, &AppLocalizations::settingsTermsSubtitle,
         SettingsScreen::homePage + QStringLiteral("/terms")},
        {"shieldCheck", &AppLocalizations::settingsPrivacy, &AppLocalizations::settingsPrivacySubtitle,
         SettingsScreen::homePage + QStringLiteral("/privacy")},
        {"headset", &AppLocalizations::settingsSupport, &AppLocalizations::settingsSupportSubtitle,
         QStringLiteral("mailto:") + SettingsScreen::supportAddress},
    };
}

} // namespace

SettingsScreen::SettingsScreen(Deps deps, QWidget *parent)
    : SettingsPage(parent), _deps(std::move(deps)), _general(new SettingsSection), _about(new SettingsSection)
{
    // The argument is the value of the chosen entry, not its position: `redraw` gives English 0
    // and German 1.
    _language = new SettingDropdown([this](int index) {
        detach(chooseLanguage(index == 1 ? QStringLiteral("de") : QStringLiteral("en")));
    });
    _languageRow = new SettingItem(QStringLiteral("globe"), kLanguageColour, _language);
    _allDisplays = makeSettingSwitch(this, [this](bool show) { detach(toggleAllDisplays(show)); });
    // The tile starts with an invalid colour; `redraw` at the end of the constructor sets the one
    // from the theme.
    _allDisplaysRow = new SettingItem(QStringLiteral("monitor"), QColor(), _allDisplays);
    _general->addRow(_languageRow);
    _general->addDivider();
    _general->addRow(_allDisplaysRow);

    _version = settingsLabel();
    _product = new SettingItem(QStringLiteral("info"), QColor(), _version);
    _about->addRow(_product);
    for (const Link &link : links()) {
        auto *row = new SettingItem(QLatin1String(link.icon), QColor(), new ExternalLinkMark);
        // The target is copied into the handler because `link` refers to a list that is gone after
        // the loop.
        row->setOnTap([this, target = link.target] { detach(_launchUrl(target)); });
        _about->addDivider();
        _about->addRow(row);
        _links << row;
    }

    addToColumn(_general);
    addToColumn(_about);
    // Has to come last, since it touches every row created above.
    redraw();
}

void SettingsScreen::redraw()
{
    const AppLocalizations &t = AppLocalizations::of(this);
    const ColorScheme &colors = currentTheme().colors;
    setHeadingText(t.settingsTitle());

    _general->setHeading(t.settingsGeneral());
    _languageRow->setTexts(t.settingsLanguage(), t.settingsLanguageSubtitle());
    // Any stored locale other than "de" is shown as English.
    _language->show({{0, t.settingsLanguageEnglish()}, {1, t.settingsLanguageGerman()}},
                    _deps.settings->locale.value() == QLatin1String("de") ? 1 : 0);
    _allDisplaysRow->tile()->setColour(colors.tertiary);
    _allDisplaysRow->setTexts(t.settingsAllDisplays(), t.settingsAllDisplaysSubtitle());
    showSwitch(_allDisplays, _deps.settings->showBreakRemindersOnAllDisplays());

    _about->setHeading(t.settingsAbout());
    _product->tile()->setColour(colors.primary);
    _product->setTexts(t.appTitle(), t.settingsProductSubtitle());
    styleLabel(_version, &TextTheme::labelLarge, &ColorScheme::primary, 600);
    _version->setText(t.settingsVersion(_deps.version.isEmpty() ? QStringLiteral("1.0.0") : _deps.version));
    const QList<Link> all = links();
    for (qsizetype i = 0; i < all.size(); ++i) {
        _links[i]->tile()->setColour(colors.primary);
        _links[i]->setTexts((t.*all[i].title)(), (t.*all[i].subtitle)());
    }
}

QCoro::Task<> SettingsScreen::chooseLanguage(QString code)
{
    // The pointer becomes null if the page is destroyed while the write is pending; the redraw is
    // then skipped.
    QPointer<SettingsScreen> self(this);
    co_await _deps.settings->setLocale(code);
    if (self)
        redraw();
}

QCoro::Task<> SettingsScreen::toggleAllDisplays(bool show)
{
    QPointer<SettingsScreen> self(this);
    // The windows belong to the window service and outlive the page.
    const std::function<QCoro::Task<>()> windows = show ? _deps.createHiddenBreakWindows : _deps.closeHiddenBreakWindows;
    // The write is awaited before the windows are touched, so they are created or closed only once
    // the new state is stored. If the page goes away meanwhile, the redraw is skipped but the
    // windows are still handled through the copied function.
    co_await _deps.settings->setShowBreakRemindersOnAllDisplays(show);
    if (self)
        redraw();
    if (windows)
        co_await windows();
}

// There are three outcomes: the target opens and the coroutine ends; `canLaunch` says no and the
// target is copied without an error line; or something throws, the error is logged and the target
// is copied.
QCoro::Task<> SettingsScreen::_launchUrl(QString target)
{
    QPointer<SettingsScreen> self(this);
    UrlLauncher *urls = _deps.urls;
    std::exception_ptr failure;
    bool launched = false;
    try {
        const QUrl url(target, QUrl::StrictMode);
        // Thrown into the handler below, so a malformed address takes the same path as a failed
        // launch.
        if (!url.isValid())
            throw AppError(QStringLiteral("not an address: %1").arg(target));
        const bool openable = co_await urls->canLaunch(url);
        if (openable) {
            co_await urls->launch(url);
            // Set only after `launch` has returned, so an exception from it still leads to the
            // clipboard.
            launched = true;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (launched) {
        consoleLine(QStringLiteral("✅ Successfully launched: ") + target);
        co_return;
    }
    if (failure)
        consoleLine(QStringLiteral("❌ Failed to launch URL: ") + errorText(failure));
    _copyToClipboard(self, target);
}

// Static, so it also works after the page is gone: the text is copied in any case, and only the
// message needs a visible page.
void SettingsScreen::_copyToClipboard(QPointer<SettingsScreen> page, const QString &target)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        consoleLine(QStringLiteral("Failed to copy to clipboard: no clipboard"));
        return;
    }
    clipboard->setText(target, QClipboard::Clipboard);
    if (page && page->isVisible())
        SnackBar::show(page, AppLocalizations::of(page).settingsCopiedToClipboard(target));
}

} // namespace lumivanta
