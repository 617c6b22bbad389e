#pragma once
// The header of a card: an icon in a colour, a title on one line cut with an ellipsis and an
// optional view at the right end.
#include "app/widgets/elided_label.h"

#include <QWidget>

namespace lumivanta {

class GlyphView;

class CardHeader : public QWidget
{
    Q_OBJECT
public:
    // Takes ownership of `trailing`.
    CardHeader(const QString &icon, const QColor &colour, const QString &title, QWidget *trailing = nullptr,
               QWidget *parent = nullptr);

    ElidedLabel *titleLabel() const { return _title; }
    GlyphView *iconView() const { return _icon; }
    QWidget *trailing() const { return _trailing; }

    static constexpr int iconSize = 18;

private:
    GlyphView *_icon;
    ElidedLabel *_title;
    QWidget *_trailing;
};

} // namespace lumivanta
