#include "platform/qt_system_tray_icon.h"

#include "platform/tray_hosts.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

namespace lumivanta {

namespace {
// The keys and kinds of the items, nested: two menus of one shape differ only in labels, enabled
// flags and ids.
QString shapeOf(const QList<TrayMenuItem> &items)
{
    QString s;
    for (const TrayMenuItem &item : items) {
        s += QString::number(int(item.type)) + item.key;
        if (item.type == TrayMenuItemType::submenu)
            s += QLatin1Char('(') + shapeOf(item.items) + QLatin1Char(')');
        s += QLatin1Char(';');
    }
    return s;
}
} // namespace

QtSystemTrayIcon::QtSystemTrayIcon() : _hosts(std::make_unique<TrayHosts>())
{
    QObject::connect(_hosts.get(), &TrayHosts::changed, this, [this] { showWhenHosted(); });
    showWhenHosted();
}

QtSystemTrayIcon::~QtSystemTrayIcon()
{
    // The icon lets go of the menu before the menu goes.
    _icon.reset();
}

void QtSystemTrayIcon::showWhenHosted()
{
    if (_icon || !_hosts->available())
        return;
    _icon = std::make_unique<QSystemTrayIcon>();
    QObject::connect(_icon.get(), &QSystemTrayIcon::activated, this,
                     [this](QSystemTrayIcon::ActivationReason reason) { onActivated(reason); });
    _icon->setIcon(_image);
    _icon->setToolTip(_toolTip);
    // Shown first: the menu is exported once the item is on the bus.
    _icon->show();
    _icon->setContextMenu(&_menu);
    Q_EMIT shown();
}

void QtSystemTrayIcon::setIcon(const QImage &image, int points)
{
    // The host picks the size it draws; the image's own size and the nominal one are offered.
    QIcon icon(QPixmap::fromImage(image));
    icon.addPixmap(QPixmap::fromImage(image.scaled(points, points, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Where the icon is installed in the theme, desktops also get its name.
    const QString name = QGuiApplication::desktopFileName();
    _image = name.isEmpty() ? icon : QIcon::fromTheme(name, icon);
    if (_icon)
        _icon->setIcon(_image);
}

void QtSystemTrayIcon::setToolTip(const QString &text)
{
    _toolTip = text;
    if (_icon)
        _icon->setToolTip(text);
}

QCoro::Task<> QtSystemTrayIcon::setContextMenu(QList<TrayMenuItem> items)
{
    const QString shape = shapeOf(items);
    if (shape == _shape && !_menu.isEmpty()) {
        // Only labels, flags and ids move: the actions stay, and an open menu stays open.
        update(_menu, items);
        co_return;
    }
    _menu.clear();
    for (QMenu *sub : std::as_const(_submenus))
        sub->deleteLater();
    _submenus.clear();
    fill(_menu, items);
    _shape = shape;
}

void QtSystemTrayIcon::fill(QMenu &menu, const QList<TrayMenuItem> &items)
{
    for (const TrayMenuItem &item : items) {
        switch (item.type) {
        case TrayMenuItemType::separator:
            menu.addSeparator();
            break;
        case TrayMenuItemType::submenu: {
            // Filled before it joins its parent, so an exported menu learns it whole.
            auto *sub = new QMenu(item.label, &_menu);
            _submenus.append(sub);
            fill(*sub, item.items);
            QAction *action = menu.addMenu(sub);
            action->setEnabled(!item.disabled);
            break;
        }
        case TrayMenuItemType::normal: {
            QAction *action = menu.addAction(item.label);
            action->setEnabled(!item.disabled);
            action->setData(item.id);
            // Reported on a later turn: the choice's effects may change this very menu.
            QObject::connect(action, &QAction::triggered, this, [this, action] {
                const int id = action->data().toInt();
                QMetaObject::invokeMethod(this, [this, id] { Q_EMIT menuItemClicked(id); }, Qt::QueuedConnection);
            });
            break;
        }
        }
    }
}

void QtSystemTrayIcon::update(QMenu &menu, const QList<TrayMenuItem> &items)
{
    const QList<QAction *> actions = menu.actions();
    for (qsizetype i = 0; i < items.size() && i < actions.size(); ++i) {
        const TrayMenuItem &item = items[i];
        QAction *action = actions[i];
        if (item.type == TrayMenuItemType::separator)
            continue;
        action->setText(item.label);
        action->setEnabled(!item.disabled);
        if (item.type == TrayMenuItemType::submenu && action->menu())
            update(*action->menu(), item.items);
        else
            action->setData(item.id);
    }
}

void QtSystemTrayIcon::popUpContextMenu()
{
    // The tray pops the menu up itself on a right press; only a host that asks for it needs this.
    if (_icon && !_menu.isVisible())
        _menu.popup(QCursor::pos());
}

void QtSystemTrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger)
        Q_EMIT leftMouseDown();
    else if (reason == QSystemTrayIcon::Context)
        Q_EMIT rightMouseDown();
}

} // namespace lumivanta
