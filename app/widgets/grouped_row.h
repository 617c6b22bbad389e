#pragma once
// A row of a grouped list: the icon tile, the title over an optional subtitle (one line each),
// the trailing view and, when the row has an action, a chevron. A disabled row fades its tile
// to 0.45 and its texts to 0.6 over 120 ms but keeps its action.
#include "app/widgets/tap_target.h"

#include <QPointer>
#include <optional>

class QHBoxLayout;
class QSpacerItem;

namespace lumivanta {

class ElidedLabel;
class TintedIconTile;
class Tween;

class GroupedRow : public TapTarget
{
    Q_OBJECT
public:
    // Takes ownership of the tile and the trailing view.
    GroupedRow(TintedIconTile *leading, const QString &title, QWidget *trailing, QWidget *parent = nullptr);
    ~GroupedRow() override;

    void setTitle(const QString &title);
    // Absent or empty: the title alone.
    void setSubtitle(std::optional<QString> subtitle);
    void setDisabled(bool disabled);
    bool isDisabled() const { return _disabled; }

    TintedIconTile *leading() const { return _leading; }
    QWidget *trailing() const { return _trailing; }
    ElidedLabel *titleLabel() const { return _title; }
    ElidedLabel *subtitleLabel() const { return _subtitle; }
    bool showsChevron() const { return isTappable(); }

    static constexpr int chevronGap = 8;
    static constexpr int chevronSize = 20;

protected:
    void paintEvent(QPaintEvent *event) override;
    void tappableChanged() override;

private:
    void applyFade();

    TintedIconTile *_leading;
    ElidedLabel *_title;
    ElidedLabel *_subtitle;
    QPointer<QWidget> _trailing;
    QHBoxLayout *_layout;
    QSpacerItem *_chevronSpace;
    bool _disabled = false;
    Tween *_fade; // 0 enabled, 1 disabled
};

} // namespace lumivanta
