/*
 * Lays out a card's header as one row without margins, with 8 px between neighbours; the layout
 * makes each added view a child of the header.
 */
#include "app/widgets/card_header.h"

#include "app/widgets/glyph_view.h"

#include <QHBoxLayout>

namespace lumivanta {

CardHeader::CardHeader(const QString &icon, const QColor &colour, const QString &title, QWidget *trailing,
                       QWidget *parent)
    : QWidget(parent),
      _icon(new GlyphView(icon, iconSize, colour)),
      _title(new ElidedLabel(&TextTheme::titleSmall)),
      _trailing(trailing)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    _title->setText(title);
    row->addWidget(_icon);
    // The only stretch factor, so the title absorbs the spare width and pushes the trailing view
    // right.
    row->addWidget(_title, 1);
    if (_trailing)
        row->addWidget(_trailing, 0, Qt::AlignVCenter);
}

} // namespace lumivanta
