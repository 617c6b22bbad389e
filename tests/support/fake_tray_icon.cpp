/*
 * Keeps the last icon and menu handed to a tray and lets a test look up, click or print menu items
 * by key. Lookups walk submenus depth first, so the first match in display order wins when a key
 * occurs twice.
 */
#include "tests/support/fake_tray_icon.h"

namespace lumivanta::test {

namespace {
const TrayMenuItem *find(const QList<TrayMenuItem> &items, const QString &key)
{
    for (const TrayMenuItem &i : items) {
        // An empty key matches nothing, so items without a key cannot be found by searching for
        // one.
        if (!i.key.isEmpty() && i.key == key)
            return &i;
        if (const TrayMenuItem *inner = find(i.items, key))
            return inner;
    }
    return nullptr;
}

void outlineInto(QStringList &lines, const QList<TrayMenuItem> &items, const QString &indent)
{
    for (const TrayMenuItem &i : items) {
        const QString name = i.type == TrayMenuItemType::separator ? QStringLiteral("-") : i.key;
        // A disabled item "quit" one level down gives "  quit (disabled)".
        lines.append(indent + name + (i.disabled ? QStringLiteral(" (disabled)") : QString()));
        outlineInto(lines, i.items, indent + QStringLiteral("  "));
    }
}
} // namespace

void FakeTrayIcon::setIcon(const QImage &i, int p)
{
    // Thrown before the assignments, so the previous icon stays.
    if (setIconFailure)
        throw AppError(*setIconFailure);
    image = i;
    points = p;
}

QCoro::Task<> FakeTrayIcon::setContextMenu(QList<TrayMenuItem> items)
{
    menu = std::move(items);
    ++menuHandovers;
    co_return;
}

bool FakeTrayIcon::choose(const QString &key)
{
    const TrayMenuItem *i = find(menu, key);
    if (!i)
        return false;
    // The item points into menu, which a slot may replace, so it must not be used after the
    // signal.
    Q_EMIT menuItemClicked(i->id);
    return true;
}

std::optional<TrayMenuItem> FakeTrayIcon::item(const QString &key) const
{
    if (const TrayMenuItem *i = find(menu, key))
        return *i;
    return std::nullopt;
}

QStringList FakeTrayIcon::outline() const
{
    QStringList lines;
    outlineInto(lines, menu, QString());
    return lines;
}

} // namespace lumivanta::test
