#pragma once
// The status item as a QSystemTrayIcon with a QMenu: a StatusNotifierItem with its menu exported
// over D-Bus where the desktop has a watcher, else an icon in the XEmbed system tray.
#include "platform/tray_icon.h"

#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

namespace lumivanta {

class QtSystemTrayIcon final : public TrayIcon
{
public:
    QtSystemTrayIcon();
    ~QtSystemTrayIcon() override;

    void setIcon(const QImage &image, int points) override;
    void setToolTip(const QString &text) override;
    QCoro::Task<> setContextMenu(QList<TrayMenuItem> items) override;
    void popUpContextMenu() override;

private:
    void fill(QMenu &menu, const QList<TrayMenuItem> &items);
    void onActivated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon _icon;
    // A fresh menu per rebuild, so the exported menu gets its submenus; the old one goes later,
    // never inside its own event handling.
    QPointer<QMenu> _menu;
};

} // namespace lumivanta
