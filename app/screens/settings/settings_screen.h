#pragma once
// The general settings page: the interface language, break overlays on every display, and the
// About section with the version and the links. Each change is stored at once; the display
// switch also creates or closes the overlay windows of the other displays.
#include "app/screens/settings/settings_page.h"

#include <QCoroTask>
#include <QPointer>
#include <functional>

class QCheckBox;

namespace lumivanta {

class SettingDropdown;
class SettingItem;
class SettingsSection;
class SettingsService;
class UrlLauncher;

class SettingsScreen : public SettingsPage
{
    Q_OBJECT
public:
    struct Deps
    {
        SettingsService *settings = nullptr;
        // One hidden overlay window per display other than the primary one / every overlay closed.
        std::function<QCoro::Task<>()> createHiddenBreakWindows;
        std::function<QCoro::Task<>()> closeHiddenBreakWindows;
        UrlLauncher *urls = nullptr;
        QString version; // the bundle's version, "1.0.0" when none was read
    };

    static const QString homePage;
    static const QString supportAddress;

    explicit SettingsScreen(Deps deps, QWidget *parent = nullptr);

    void redraw() override;

    // Opens the address, or copies it when it cannot be opened.
    QCoro::Task<> _launchUrl(QString target);
    // Puts the address on the clipboard and says so for 2 s while the page is shown.
    static void _copyToClipboard(QPointer<SettingsScreen> page, const QString &target);

    SettingDropdown *languageDropdown() const { return _language; }
    QCheckBox *allDisplaysSwitch() const { return _allDisplays; }
    SettingItem *productRow() const { return _product; }
    QList<SettingItem *> linkRows() const { return _links; }
    QLabel *versionLabel() const { return _version; }

private:
    QCoro::Task<> chooseLanguage(QString code);
    QCoro::Task<> toggleAllDisplays(bool show);

    Deps _deps;
    SettingsSection *_general;
    SettingsSection *_about;
    SettingItem *_languageRow;
    SettingDropdown *_language;
    SettingItem *_allDisplaysRow;
    QCheckBox *_allDisplays;
    SettingItem *_product;
    QLabel *_version;
    QList<SettingItem *> _links;
};

} // namespace lumivanta
