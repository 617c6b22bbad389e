#include "platform/qt_system_tray_icon.h"
#include "tests/support/wait.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
TrayMenuItem entry(QString key, QString label, int id, bool disabled = false)
{
    return TrayMenuItem{std::move(key), TrayMenuItemType::normal, std::move(label), disabled, {}, id};
}
TrayMenuItem line(int id)
{
    TrayMenuItem s;
    s.type = TrayMenuItemType::separator;
    s.id = id;
    return s;
}
TrayMenuItem submenu(QString key, QString label, int id, QList<TrayMenuItem> items)
{
    return TrayMenuItem{std::move(key), TrayMenuItemType::submenu, std::move(label), false, std::move(items), id};
}

// The two shapes of a status menu, with ids counted on from `base` as every rebuild does.
QList<TrayMenuItem> running(QString status, int base)
{
    return {entry("info", status, base + 1, true), line(base + 2), entry("take_break", "Take Pause Now", base + 3),
            submenu("disable_menu", "On hold", base + 4, {entry("disable_1h", "1 hour", base + 5)}),
            entry("exit_app", "Quit", base + 6)};
}
QList<TrayMenuItem> onHold(int base)
{
    return {entry("info", "On hold until 15:00", base + 1, true), line(base + 2), entry("resume_suspend", "Resume now", base + 3),
            entry("exit_app", "Quit", base + 4)};
}

QStringList labels(const QMenu &menu, const QString &indent = {})
{
    QStringList out;
    for (QAction *a : menu.actions()) {
        out << indent + (a->isSeparator() ? QStringLiteral("---") : a->text() + (a->isEnabled() ? "" : " [disabled]"));
        if (a->menu())
            out << labels(*a->menu(), indent + "  ");
    }
    return out;
}

QAction *actionNamed(const QMenu &menu, const QString &text)
{
    for (QAction *a : menu.actions()) {
        if (a->text() == text)
            return a;
        if (a->menu())
            if (QAction *inner = actionNamed(*a->menu(), text))
                return inner;
    }
    return nullptr;
}

// The id reported when the entry with this label is chosen.
int choose(QtSystemTrayIcon &icon, const QString &text)
{
    QSignalSpy clicked(&icon, &TrayIcon::menuItemClicked);
    QAction *action = actionNamed(icon.menu(), text);
    if (!action)
        return -1;
    action->trigger();
    return clicked.wait(1000) ? clicked.at(0).at(0).toInt() : -1;
}
} // namespace

// A desktop's tray keeps the menu it was given: a rebuild changes that menu's entries, it never
// hands over another menu, and an open menu stays open while its status line moves on.
TEST(QtSystemTrayIcon, rebuilds_update_the_one_menu_in_place)
{
    QtSystemTrayIcon icon;
    QMenu *menu = &icon.menu();
    test::wait(icon.setContextMenu(running("Ready when you are", 0)));
    QAction *takeBreak = actionNamed(*menu, "Take Pause Now");
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));

    test::wait(icon.setContextMenu(running("Next break in 20 min", 10)));
    EXPECT_EQ(&icon.menu(), menu);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(actionNamed(*menu, "Take Pause Now"), takeBreak);
    EXPECT_EQ(labels(*menu), (QStringList{"Next break in 20 min [disabled]", "---", "Take Pause Now", "On hold", "  1 hour", "Quit"}));
    // Choices report the ids of the menu last handed over.
    EXPECT_EQ(choose(icon, "Take Pause Now"), 13);
    EXPECT_EQ(choose(icon, "1 hour"), 15);
    menu->hide();
}

TEST(QtSystemTrayIcon, a_change_of_shape_refills_the_same_menu)
{
    QtSystemTrayIcon icon;
    QMenu *menu = &icon.menu();
    test::wait(icon.setContextMenu(running("Next break in 20 min", 0)));
    test::wait(icon.setContextMenu(onHold(10)));
    EXPECT_EQ(&icon.menu(), menu);
    EXPECT_EQ(labels(*menu), (QStringList{"On hold until 15:00 [disabled]", "---", "Resume now", "Quit"}));
    EXPECT_EQ(choose(icon, "Resume now"), 13);

    test::wait(icon.setContextMenu(running("Next break in 20 min", 20)));
    EXPECT_EQ(labels(*menu), (QStringList{"Next break in 20 min [disabled]", "---", "Take Pause Now", "On hold", "  1 hour", "Quit"}));
    EXPECT_EQ(choose(icon, "1 hour"), 25);
}
