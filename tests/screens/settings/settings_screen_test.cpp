/*
 * Checks the general settings page against a settings object whose stored values can be read back
 * and whose writes can be made to fail. The page gets its surroundings through a Deps struct, so
 * link opening and overlay windows are replaced by recorders. The tests operate the page's
 * controls or call its link handler, then compare the stored value, the recorded calls and what
 * the page shows, since storing has to come before any effect.
 */
#include "app/l10n/locale_frame.h"
#include "app/screens/settings/setting_rows.h"
#include "app/screens/settings/settings_screen.h"
#include "core/errors.h"
#include "app/widgets/snack_bar.h"
#include "platform/url_launcher.h"
#include "tests/support/captured_stdout.h"
#include "tests/support/settings_page_fixture.h"
#include "tests/support/wait.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {

// Stands in for the system's link opener. The two switches are independent: openable only answers
// the question beforehand, while failure makes the launch itself throw. An address is recorded
// only when the launch succeeds.
class FakeUrlLauncher final : public UrlLauncher
{
public:
    bool openable = true;
    std::optional<QString> failure;
    QStringList launched;

    QCoro::Task<bool> canLaunch(QUrl) override { co_return openable; }
    QCoro::Task<> launch(QUrl url) override
    {
        if (failure)
            throw AppError(*failure);
        launched << url.toString();
        co_return;
    }
};

class GeneralSettings : public test::SettingsPageTest
{
protected:
    // The struct points at members of this fixture, so a page built from it must be gone before
    // the fixture is.
    SettingsScreen::Deps deps()
    {
        SettingsScreen::Deps d;
        d.settings = settings.get();
        d.urls = &urls;
        d.version = QStringLiteral("2.3.4");
        // The stored value is read at the moment of the call and put into the log, so
        // "createHiddenBreakWindows 1" proves that the switch was stored first.
        d.createHiddenBreakWindows = [this]() -> QCoro::Task<> {
            calls << QStringLiteral("createHiddenBreakWindows %1").arg(pref("show_break_reminders_on_all_displays").toBool());
            co_return;
        };
        d.closeHiddenBreakWindows = [this]() -> QCoro::Task<> {
            calls << QStringLiteral("closeHiddenBreakWindows %1").arg(pref("show_break_reminders_on_all_displays").toBool());
            co_return;
        };
        return d;
    }

    FakeUrlLauncher urls;
};

TEST_F(GeneralSettings, choosing_deutsch_redraws_the_page_in_german)
{
    LocaleFrame frame(LocaleFrame::mainLanguages);
    // The notifier works only as long as this object lives, so it must be kept in a variable. It
    // is declared after the frame it uses and is therefore destroyed before it.
    const QPropertyNotifier follow = settings->locale.addNotifier([&] { frame.setLanguage(settings->locale.value()); });
    SettingsScreen page(deps());
    EXPECT_EQ(page.heading()->text(), QStringLiteral("Settings"));
    // Sends the signal of a user's choice without moving the box's own index. That "Deutsch" is
    // current afterwards therefore comes from the stored locale.
    page.languageDropdown()->activated(1);
    EXPECT_EQ(pref("app_locale").toString(), QStringLiteral("de"));
    EXPECT_EQ(page.heading()->text(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(page.languageDropdown()->currentText(), QStringLiteral("Deutsch"));
    EXPECT_EQ(page.languageDropdown()->itemText(0), QStringLiteral("English"));
    EXPECT_EQ(page.linkRows().last()->title()->text(), QStringLiteral("Hilfe"));
    page.languageDropdown()->activated(0);
    EXPECT_EQ(page.heading()->text(), QStringLiteral("Settings"));
}

TEST_F(GeneralSettings, the_display_switch_stores_then_creates_or_closes_the_overlays)
{
    SettingsScreen page(deps());
    page.allDisplaysSwitch()->click();
    EXPECT_TRUE(page.allDisplaysSwitch()->isChecked());
    page.allDisplaysSwitch()->click();
    EXPECT_FALSE(page.allDisplaysSwitch()->isChecked());
    EXPECT_EQ(calls, (QStringList{QStringLiteral("createHiddenBreakWindows 1"), QStringLiteral("closeHiddenBreakWindows 0")}));

    // From here on writes fail: the error must surface, the overlays must be left alone and the
    // switch must return to the stored off.
    prefs->writeFailure = QStringLiteral("disk full");
    page.allDisplaysSwitch()->click();
    EXPECT_EQ(uncaught.size(), 1);
    uncaught.clear();
    EXPECT_EQ(calls.size(), 2) << "no window is created for a change that was not stored";
    EXPECT_FALSE(page.allDisplaysSwitch()->isChecked());
}

TEST_F(GeneralSettings, a_link_opens_or_else_is_copied_with_a_message)
{
    struct Case
    {
        // The last two cases fail at different points, one at the question beforehand and one in
        // the launch itself, yet both must end in the copied address.
        const char *name;
        bool openable;
        std::optional<QString> failure;
        QString console;
    };
    const Case cases[] = {
        {"opened", true, std::nullopt, QStringLiteral("✅ Successfully launched: mailto:support@lumivanta.app")},
        {"no program", false, std::nullopt, QString()},
        {"opener failed", true, QStringLiteral("xdg-open exited with status 3"),
         QStringLiteral("❌ Failed to launch URL: xdg-open exited with status 3")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        urls.openable = c.openable;
        urls.failure = c.failure;
        // The clipboard is shared by the whole process, so a known text is set each round; finding
        // it unchanged shows that nothing was copied.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        SettingsScreen page(deps());
        page.resize(800, 900);
        page.show();
        QString out;
        {
            // Only the launch runs while the output is captured. The block ends before the checks,
            // so their own messages reach the console.
            const test::CapturedStdout captured;
            test::wait(page._launchUrl(QStringLiteral("mailto:") + SettingsScreen::supportAddress));
            out = captured.text();
        }
        // A link counts as opened only if a program was found and the launch did not throw.
        const bool opened = !c.failure && c.openable;
        EXPECT_EQ(out.contains(QStringLiteral("Successfully launched")), opened);
        EXPECT_TRUE(out.contains(c.console)) << out.toStdString();
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  opened ? QStringLiteral("before") : QStringLiteral("mailto:support@lumivanta.app"));
        SnackBar *message = SnackBar::shownIn(&page);
        EXPECT_EQ(message != nullptr, !opened);
        if (message) {
            EXPECT_EQ(message->text(), QStringLiteral("mailto:support@lumivanta.app copied to clipboard"));
        }
    }
}

TEST_F(GeneralSettings, the_product_row_shows_the_version_or_one_point_oh)
{
    SettingsScreen page(deps());
    EXPECT_EQ(page.versionLabel()->text(), QStringLiteral("v2.3.4"));
    SettingsScreen::Deps none = deps();
    // An empty version makes the row fall back to 1.0.0, with the same "v" in front.
    none.version.clear();
    SettingsScreen fallback(none);
    EXPECT_EQ(fallback.versionLabel()->text(), QStringLiteral("v1.0.0"));
    EXPECT_EQ(fallback.linkRows().size(), 4);
    EXPECT_TRUE(fallback.linkRows().first()->isTappable());
}

} // namespace
