#pragma once
// The menu-bar status item: an icon with a tooltip and a context menu whose items report back by
// id when chosen.
#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

namespace lumivanta {

enum class TrayMenuItemType { normal, separator, submenu };

struct TrayMenuItem
{
    QString key;
    TrayMenuItemType type = TrayMenuItemType::normal;
    QString label;
    bool disabled = false;
    QList<TrayMenuItem> items; // of a submenu
    int id = 0;                // reported back when the item is chosen

    bool operator==(const TrayMenuItem &) const = default;
};

class TrayIcon : public QObject
{
    Q_OBJECT
public:
    ~TrayIcon() override = default;

    // Shown at `points` in its own colours (no template tinting).
    virtual void setIcon(const QImage &image, int points) = 0;
    virtual void setToolTip(const QString &text) = 0;
    // Replaces the menu's content; completes once the status item shows the new one.
    virtual QCoro::Task<> setContextMenu(QList<TrayMenuItem> items) = 0;
    // Pops the menu up under the pointer unless it is already open.
    virtual void popUpContextMenu() = 0;
    // Whether the desktop shows the icon: false while it has no tray to put it in.
    virtual bool isShown() const = 0;

Q_SIGNALS:
    void leftMouseDown();
    void rightMouseDown();
    // Delivered after the menu's own handling of the choice has finished.
    void menuItemClicked(int id);
    // The desktop's tray appeared after the icon was set up; the icon is in it now.
    void shown();
};

} // namespace lumivanta
