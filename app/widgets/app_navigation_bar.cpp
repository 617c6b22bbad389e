/*
 * Builds a fixed-width column of page entries and a theme button inside a glass panel, leaving one
 * pixel on the right for a painted line. Each entry is stored with its page, and selection, labels
 * and lookup go through that list. Taps are passed to the callbacks given at construction; the
 * highlight and the theme icon are set through setCurrentItem() and setDarkMode().
 */
#include "app/widgets/app_navigation_bar.h"

#include "app/l10n/app_localizations.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/navigation_rail_item.h"
#include "app/widgets/tinted_svg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace lumivanta {

namespace {

constexpr int topSpace = 48;
constexpr int entrySpacing = 4;
constexpr int bottomSpace = 16;

void drawTimerSettingsIcon(QPainter &p, const QRectF &box, const QColor &colour)
{
    // The icon keeps its fixed size whatever the box measures: in a box 40 wide, the 24-wide icon
    // starts 8 in. The device pixel ratio is passed on so that the image can match the screen's
    // resolution.
    const QSize size(AppNavigationBar::timerSettingsIconSize, AppNavigationBar::timerSettingsIconSize);
    const qreal dpr = p.device()->devicePixelRatioF();
    const QImage icon = tintedSvg(QString::fromLatin1(AppNavigationBar::timerSettingsIcon), size, dpr, colour);
    p.drawImage(QRectF(box.center() - QPointF(size.width() / 2.0, size.height() / 2.0), QSizeF(size)), icon);
}

} // namespace

AppNavigationBar::AppNavigationBar(NavigationItem currentItem, std::function<void(NavigationItem)> onItemSelected,
                                   bool isDarkMode, std::function<void()> onThemeToggle, QWidget *parent)
    : QWidget(parent),
      _current(currentItem),
      _dark(isDarkMode),
      _panel(new GlassPanel(GlassLevel::chrome)),
      _theme(new GlyphButton(QString(), 20))
{
    setFixedWidth(railWidth);
    _panel->setBorderRadius(CornerRadii::all(0));
    _panel->setShowBorder(false);

    // Created without a parent; the panel receives it once it is filled.
    auto *column = new QWidget;
    auto *entries = new QVBoxLayout(column);
    entries->setContentsMargins(0, topSpace, 0, bottomSpace);
    entries->setSpacing(entrySpacing);
    const auto add = [&](NavigationItem page, const char *icon) {
        // The callback and the page are copied into the tap handler because it outlives this
        // constructor. The callback must not be empty, as calling an empty std::function throws.
        // The label stays blank until retranslate() runs.
        auto *item = new NavigationRailItem(QString::fromLatin1(icon), QString(), [onItemSelected, page] {
            onItemSelected(page);
        });
        _entries.append({page, item});
        entries->addWidget(item);
        return item;
    };
    add(NavigationItem::timer, "timer");
    add(NavigationItem::health, "heartPulse");
    add(NavigationItem::reminder, "bell");
    // The stretch takes the spare height and so pushes everything added after it to the bottom.
    entries->addStretch(1);
    // Has no icon name because the builder draws the picture instead.
    add(NavigationItem::settingsTimer, "")->setIconBuilder(drawTimerSettingsIcon);
    add(NavigationItem::settings, "settings");
    entries->addSpacing(8);
    entries->addWidget(_theme, 0, Qt::AlignHCenter);

    _theme->setPadding(10);
    _theme->setColourRole(&ColorScheme::secondary);
    _theme->setOnTap(std::move(onThemeToggle));
    _panel->setChild(column);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 1, 0); // the hairline
    layout->addWidget(_panel);

    // These calls walk the entries and use the theme button, so they must come after both are set
    // up.
    setCurrentItem(currentItem);
    setDarkMode(isDarkMode);
    retranslate();
}

void AppNavigationBar::setCurrentItem(NavigationItem item)
{
    _current = item;
    // Every entry is updated, which clears the previous selection. A page that has no entry leaves
    // nothing selected.
    for (const Entry &e : std::as_const(_entries))
        e.item->setSelected(e.page == item);
}

void AppNavigationBar::setDarkMode(bool dark)
{
    _dark = dark;
    _theme->setIcon(dark ? QStringLiteral("sun") : QStringLiteral("moon"));
    // The button's tooltip depends on the mode, so the texts are refreshed too.
    retranslate();
}

NavigationRailItem *AppNavigationBar::entry(NavigationItem page) const
{
    for (const Entry &e : _entries)
        if (e.page == page)
            return e.item;
    // Callers must expect null for a page that has no entry.
    return nullptr;
}

void AppNavigationBar::retranslate()
{
    const AppLocalizations &t = AppLocalizations::of(this);
    for (const Entry &e : std::as_const(_entries)) {
        switch (e.page) {
        case NavigationItem::timer:
            e.item->setLabel(t.navTimer());
            break;
        case NavigationItem::health:
            e.item->setLabel(t.navHealth());
            break;
        case NavigationItem::reminder:
            e.item->setLabel(t.navReminder());
            break;
        case NavigationItem::settingsTimer:
            e.item->setLabel(t.navTimerSettings());
            break;
        case NavigationItem::settings:
            e.item->setLabel(t.navSettings());
            break;
        // Any other page leaves the entry's label as it was.
        default:
            break;
        }
    }
    // Names the mode a tap leads to, not the present one: in dark mode it offers light mode.
    _theme->setToolTip(_dark ? t.themeLightMode() : t.themeDarkMode());
}

void AppNavigationBar::changeEvent(QEvent *event)
{
    // Qt sends this event when the installed translators change, so the labels switch without
    // rebuilding the rail.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void AppNavigationBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // At a width of 80 this is column 79, which the layout's right margin keeps free of the panel.
    p.fillRect(QRect(width() - 1, 0, 1, height()), AppColor::hairlineSoft(currentTheme().brightness));
}

} // namespace lumivanta
