/*
 * Lays out a row of leading tile, title over subtitle and trailing view, with a chevron at the end
 * while the row is tappable. The chevron is painted rather than being a widget: a spacer in the
 * layout reserves its room, and paintEvent reads the spacer's geometry to place it. The disabled
 * look runs through a tween, whose changes applyFade turns into opacities of the parts.
 */
#include "app/widgets/grouped_row.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glyph.h"
#include "app/widgets/tinted_icon_tile.h"
#include "app/widgets/tween.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lumivanta {

// The layout gives the leading and trailing views this row as their parent. The leading tile is
// also kept for applyFade, so it must be present and live as long as the row.
GroupedRow::GroupedRow(TintedIconTile *leading, const QString &title, QWidget *trailing, QWidget *parent)
    : TapTarget(parent),
      _leading(leading),
      _title(new ElidedLabel(&TextTheme::titleSmall)),
      _subtitle(new ElidedLabel(&TextTheme::bodySmall)),
      _trailing(trailing),
      _layout(new QHBoxLayout(this)),
      _chevronSpace(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum)),
      _fade(new Tween(this, quickFadeMs, QEasingCurve::Linear, 0.0))
{
    _title->setText(title);
    _subtitle->setColourRole(&ColorScheme::onSurfaceVariant);
    _subtitle->hide();

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    texts->addWidget(_title);
    texts->addWidget(_subtitle);

    _layout->setContentsMargins(16, 12, 16, 12);
    _layout->setSpacing(0);
    _layout->addWidget(leading, 0, Qt::AlignVCenter);
    _layout->addSpacing(12);
    _layout->addLayout(texts, 1);
    _layout->addSpacing(12);
    _layout->addWidget(trailing, 0, Qt::AlignVCenter);
    _layout->addItem(_chevronSpace);
    connect(_fade, &Tween::changed, this, [this] { applyFade(); });
}

GroupedRow::~GroupedRow()
{
    // The base class hides the widget, which ends the fade; this part is gone by then.
    _fade->disconnect(this);
}

void GroupedRow::setTitle(const QString &title)
{
    _title->setText(title);
}

void GroupedRow::setSubtitle(std::optional<QString> subtitle)
{
    // An empty string counts as absent, so no blank line remains under the title.
    const bool shown = subtitle && !subtitle->isEmpty();
    _subtitle->setText(shown ? *subtitle : QString());
    _subtitle->setVisible(shown);
}

void GroupedRow::setDisabled(bool disabled)
{
    _disabled = disabled;
    // Only the target is set; the opacities follow from the tween's change signal.
    _fade->setTarget(disabled ? 1.0 : 0.0);
}

void GroupedRow::applyFade()
{
    const qreal t = _fade->toReal();
    // At t = 1 the tile ends at 0.45 and the texts at 0.6; halfway they are at 0.725 and 0.8.
    _leading->setOpacity(1 - 0.55 * t);
    _title->setOpacity(1 - 0.4 * t);
    _subtitle->setOpacity(1 - 0.4 * t);
}

void GroupedRow::tappableChanged()
{
    // The spacer stays in the layout with zero width when there is no action.
    const int width = isTappable() ? chevronGap + chevronSize : 0;
    _chevronSpace->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // A layout does not notice a spacer's changeSize by itself; without this the row would keep
    // its old arrangement.
    _layout->invalidate();
}

void GroupedRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPainterPath all;
    all.addRect(rect());
    paintInk(p, all, currentTheme().colors.onSurface);
    if (!isTappable())
        return;
    const QRect space = _chevronSpace->geometry();
    // QRect::right() is one less than the true edge, hence the + 1. The chevron sits at the right
    // end of the spacer with the gap on its left, and the full row height centres it vertically.
    const QRectF chevron(space.right() + 1 - chevronSize, 0, chevronSize, height());
    drawGlyph(p, chevron, QStringLiteral("chevronRight"), chevronSize,
              withOpacity(currentTheme().colors.onSurfaceVariant, 0.55));
}

} // namespace lumivanta
