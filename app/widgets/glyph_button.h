#pragma once
// A round icon button: the glyph with space around it, at least a minimum size. Without an
// action it shows the disabled look and ignores taps.
#include "app/utils/app_theme.h"
#include "app/widgets/tap_target.h"

#include <optional>

namespace lumivanta {

class GlyphButton : public TapTarget
{
    Q_OBJECT
public:
    GlyphButton(QString icon, qreal iconSize, QWidget *parent = nullptr);

    void setIcon(const QString &icon);
    QString icon() const { return _icon; }
    // The glyph's colour role in the theme; without one, the fixed colour, else on-surface-variant.
    void setColourRole(QColor ColorScheme::*role);
    void setColour(std::optional<QColor> colour);
    void setPadding(qreal padding);
    void setMinimumEdge(int edge);

    QColor glyphColour() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
    qreal _iconSize;
    qreal _padding = 8;
    int _minimumEdge = 0;
    std::optional<QColor> _colour;
    QColor ColorScheme::*_colourRole = nullptr;
};

} // namespace lumivanta
