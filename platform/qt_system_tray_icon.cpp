#include "platform/qt_system_tray_icon.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace lumivanta {

QtSystemTrayIcon::QtSystemTrayIcon()
{
    QObject::connect(&_icon, &QSystemTrayIcon::activated, this,
                     [this](QSystemTrayIcon::ActivationReason reason) { onActivated(reason); });
}

QtSystemTrayIcon::~QtSystemTrayIcon() { delete _menu.data(); }

void QtSystemTrayIcon::setIcon(const QImage &image, int points)
{
    // The host picks the size it draws; the image's own size and the nominal one are offered.
    QIcon icon(QPixmap::fromImage(image));
    icon.addPixmap(QPixmap::fromImage(image.scaled(points, points, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    _icon.setIcon(icon);
    _icon.show();
}

void QtSystemTrayIcon::setToolTip(const QString &text) { _icon.setToolTip(text); }

QCoro::Task<> QtSystemTrayIcon::setContextMenu(QList<TrayMenuItem> items)
{
    auto *menu = new QMenu;
    fill(*menu, items);
    _icon.setContextMenu(menu);
    if (_menu)
        _menu->deleteLater();
    _menu = menu;
    co_return;
}

void QtSystemTrayIcon::fill(QMenu &menu, const QList<TrayMenuItem> &items)
{
    for (const TrayMenuItem &item : items) {
        switch (item.type) {
        case TrayMenuItemType::separator:
            menu.addSeparator();
            break;
        case TrayMenuItemType::submenu: {
            QMenu *sub = menu.addMenu(item.label);
            sub->setEnabled(!item.disabled);
            fill(*sub, item.items);
            break;
        }
        case TrayMenuItemType::normal: {
            QAction *action = menu.addAction(item.label);
            action->setEnabled(!item.disabled);
            const int id = item.id;
            // Reported on a later turn: the choice's effects may replace this very menu.
            QObject::connect(action, &QAction::triggered, this, [this, id] {
                QMetaObject::invokeMethod(this, [this, id] { Q_EMIT menuItemClicked(id); }, Qt::QueuedConnection);
            });
            break;
        }
        }
    }
}

void QtSystemTrayIcon::popUpContextMenu()
{
    // The tray pops the menu up itself on a right press; only a host that asks for it needs this.
    if (_menu && !_menu->isVisible())
        _menu->popup(QCursor::pos());
}

void QtSystemTrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger)
        Q_EMIT leftMouseDown();
    else if (reason == QSystemTrayIcon::Context)
        Q_EMIT rightMouseDown();
}

} // namespace lumivanta
