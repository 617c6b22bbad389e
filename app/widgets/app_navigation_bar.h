#pragma once
// The navigation rail: 80 px of chrome glass along the left edge with a hairline on its right,
// the entries Timer, Health and Reminder at the top, Timer Settings and Settings at the bottom,
// and the light/dark switch under them.
#include "app/services/navigation_service.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace lumivanta {

class GlassPanel;
class GlyphButton;
class NavigationRailItem;

class AppNavigationBar : public QWidget
{
    Q_OBJECT
public:
    AppNavigationBar(NavigationItem currentItem, std::function<void(NavigationItem)> onItemSelected, bool isDarkMode,
                     std::function<void()> onThemeToggle, QWidget *parent = nullptr);

    void setCurrentItem(NavigationItem item);
    NavigationItem currentItem() const { return _current; }
    void setDarkMode(bool dark);

    // The entry that selects `page`, if the rail has one.
    NavigationRailItem *entry(NavigationItem page) const;
    GlyphButton *themeButton() const { return _theme; }
    GlassPanel *panel() const { return _panel; }

    static constexpr int railWidth = 80;
    static constexpr const char *timerSettingsIcon = ":/assets/icons/alarmCog.svg";
    static constexpr int timerSettingsIconSize = 24;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    struct Entry
    {
        NavigationItem page;
        NavigationRailItem *item;
    };
    QList<Entry> _entries;
    NavigationItem _current;
    bool _dark;
    GlassPanel *_panel;
    GlyphButton *_theme;
};

} // namespace lumivanta
