/*
 * Builds a banner as nested widgets: a glass card holds one tappable surface, whose row lays out
 * the icon tile, the two texts, the trailing view and the slot of the close button. The
 * constructor fixes this structure, and the setters afterwards only pass values on to the parts.
 * Colour and icon are also kept here, because the tile takes both at once while each setter
 * changes just one.
 */
#include "app/widgets/glass_banner.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glass_panel.h"
#include "app/widgets/glyph.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/tap_target.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lumivanta {

namespace {

// With the padding on both sides the tile measures 18 + 2 × 8 = 34 pixels.
constexpr int iconSize = 18;
constexpr int tilePadding = 8;
// Equals the default radius of GlassLevel::card, so the ink follows the card's corners; the two
// must change together.
constexpr qreal inkRadius = 14;

// The icon on a rounded fill of the banner's colour.
class BannerTile : public QWidget
{
public:
    BannerTile(QString icon, QColor colour) : _icon(std::move(icon)), _colour(colour)
    {
        setFixedSize(iconSize + 2 * tilePadding, iconSize + 2 * tilePadding);
    }
    void set(const QString &icon, const QColor &colour)
    {
        _icon = icon;
        _colour = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(_colour, 0.12));
        p.drawRoundedRect(rect(), 8, 8);
        drawGlyph(p, rect(), _icon, iconSize, _colour);
    }

private:
    QString _icon;
    QColor _colour;
};

// The card's content; it spans the whole card so that a tap anywhere on it counts.
class BannerSurface : public TapTarget
{
protected:
    // Draws the ink alone; the fill, border and sheen come from the card underneath.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(rect(), inkRadius, inkRadius);
        paintInk(p, shape, currentTheme().colors.onSurface);
    }
};

} // namespace

// The tile is built from the member _icon, since the parameter has been moved from by then. This
// relies on _icon being declared before _tile. The parts start without a parent and get one when
// their layout or the card takes them in.
GlassBanner::GlassBanner(QColor colour, QString icon, const QString &title, const QString &subtitle, QWidget *trailing,
                         QWidget *parent)
    : QWidget(parent),
      _colour(colour),
      _icon(std::move(icon)),
      _card(new GlassPanel(GlassLevel::card)),
      _surface(new BannerSurface),
      _tile(new BannerTile(_icon, colour)),
      _title(new ElidedLabel(&TextTheme::titleSmall)),
      _subtitle(new ElidedLabel(&TextTheme::bodySmall)),
      _dismissSlot(new QWidget),
      _close(new GlyphButton(QStringLiteral("x"), 16))
{
    _title->setText(title);
    _subtitle->setText(subtitle);
    _subtitle->setColourRole(&ColorScheme::onSurfaceVariant);
    _close->setPadding(4);
    _close->setMinimumEdge(28);
    auto *dismiss = new QHBoxLayout(_dismissSlot);
    dismiss->setContentsMargins(8, 0, 0, 0);
    dismiss->addWidget(_close);
    // A hidden widget takes no room in a layout, so the slot's left margin of 8 disappears along
    // with the button.
    _dismissSlot->hide();

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    texts->addWidget(_title);
    texts->addWidget(_subtitle);

    // The card's inner spacing lies inside the tappable surface.
    auto *row = new QHBoxLayout(_surface);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(0);
    row->addWidget(_tile, 0, Qt::AlignVCenter);
    row->addSpacing(12);
    // The stretch of 1 gives the texts all spare width and keeps the trailing view at the right.
    row->addLayout(texts, 1);
    row->addSpacing(12);
    row->addWidget(trailing, 0, Qt::AlignVCenter);
    row->addWidget(_dismissSlot, 0, Qt::AlignVCenter);

    _card->setShowBorder(true);
    _card->setTint(colour);
    // From here the card owns the surface and, through it, the whole row.
    _card->setChild(_surface);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(margins);
    outer->addWidget(_card);
}

void GlassBanner::setColour(const QColor &colour)
{
    _colour = colour;
    _card->setTint(colour);
    // The cast holds because the constructor puts nothing but a BannerTile in _tile; the member is
    // a plain QWidget since that class is local to this file.
    static_cast<BannerTile *>(_tile)->set(_icon, colour);
}

void GlassBanner::setIcon(const QString &icon)
{
    _icon = icon;
    static_cast<BannerTile *>(_tile)->set(icon, _colour);
}

void GlassBanner::setTitle(const QString &title)
{
    _title->setText(title);
}

void GlassBanner::setSubtitle(const QString &subtitle)
{
    _subtitle->setText(subtitle);
}

void GlassBanner::setOnTap(std::function<void()> onTap)
{
    _surface->setOnTap(std::move(onTap));
}

void GlassBanner::setOnDismiss(std::function<void()> onDismiss)
{
    // The test must come before the move, which leaves onDismiss in an unspecified state.
    _dismissSlot->setVisible(bool(onDismiss));
    _close->setOnTap(std::move(onDismiss));
}

} // namespace lumivanta
