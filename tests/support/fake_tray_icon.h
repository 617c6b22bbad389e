#pragma once
// A status item held in memory: it keeps what it was handed and raises the events a test asks for.
#include "core/errors.h"
#include "platform/tray_icon.h"

#include <optional>

namespace lumivanta::test {

class FakeTrayIcon final : public TrayIcon
{
public:
    QImage image;
    int points = 0;
    QString toolTip;
    QList<TrayMenuItem> menu;
    int menuHandovers = 0;
    int popUps = 0;
    bool inTray = true; // isShown()
    std::optional<QString> setIconFailure; // setIcon throws AppError with this text

    void setIcon(const QImage &i, int p) override;
    void setToolTip(const QString &text) override { toolTip = text; }
    QCoro::Task<> setContextMenu(QList<TrayMenuItem> items) override;
    void popUpContextMenu() override { ++popUps; }
    bool isShown() const override { return inTray; }

    void pressLeft() { Q_EMIT leftMouseDown(); }
    void pressRight() { Q_EMIT rightMouseDown(); }
    // Chooses the item with this key, in the menu or a submenu; false when there is none.
    bool choose(const QString &key);

    // The item with this key, or none.
    std::optional<TrayMenuItem> item(const QString &key) const;
    // "key" for each item, "-" for a separator, submenu items indented by two spaces; disabled
    // items end in " (disabled)".
    QStringList outline() const;
};

} // namespace lumivanta::test
