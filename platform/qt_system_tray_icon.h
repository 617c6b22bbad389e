#pragma once
// The status item as a QSystemTrayIcon with one QMenu: a StatusNotifierItem with its menu
// exported over D-Bus where the desktop has a watcher, else an icon in the XEmbed system tray.
// The QSystemTrayIcon is made once a host is there (Qt picks its D-Bus or XEmbed form when the
// first one is made, for good), so an icon set up before the panel started joins it later.
#include "platform/tray_icon.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <memory>

namespace lumivanta {

class TrayHosts;

class QtSystemTrayIcon final : public TrayIcon
{
public:
    QtSystemTrayIcon();
    ~QtSystemTrayIcon() override;

    void setIcon(const QImage &image, int points) override;
    void setToolTip(const QString &text) override;
    QCoro::Task<> setContextMenu(QList<TrayMenuItem> items) override;
    void popUpContextMenu() override;
    bool isShown() const override { return _icon != nullptr; }

    // The one menu, kept for the life of the item: hosts that fetched it once keep using it.
    QMenu &menu() { return _menu; }

private:
    void fill(QMenu &menu, const QList<TrayMenuItem> &items);
    static void update(QMenu &menu, const QList<TrayMenuItem> &items);
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void showWhenHosted();

    QMenu _menu;
    QList<QMenu *> _submenus;
    QString _shape; // keys and kinds of the items in _menu
    QIcon _image;
    QString _toolTip;
    std::unique_ptr<TrayHosts> _hosts;
    std::unique_ptr<QSystemTrayIcon> _icon;
};

} // namespace lumivanta
