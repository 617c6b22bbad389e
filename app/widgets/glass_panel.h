#pragma once
// A frosted-glass surface around one child: the blurred and saturated backdrop, a translucent
// fill with an optional light border and the level's shadow (all clipped to the rounded
// outline), and a sheen along the top edge. The panel takes the size of the padded child.
#include "app/utils/app_shadow.h"
#include "app/widgets/corner_radii.h"
#include "app/widgets/glass_backdrop.h"

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <optional>

class QVBoxLayout;

namespace lumivanta {

enum class GlassLevel { chrome, panel, sheet, card };

// "GlassLevel.chrome" and so on.
QString toString(GlassLevel level);

struct GlassLevelStyle
{
    qreal fillOpacity;
    BackdropFilter backdrop; // sigma 0: no backdrop filter
    qreal radius;            // default corner radius
    std::optional<Elevation> shadow;
};

GlassLevelStyle glassLevelStyle(GlassLevel level);

class GlassPanel : public QWidget
{
    Q_OBJECT
public:
    explicit GlassPanel(GlassLevel level = GlassLevel::panel, QWidget *parent = nullptr);

    // Takes ownership; replaces (and deletes) the previous child.
    void setChild(QWidget *child);
    QWidget *child() const { return _child; }

    void setLevel(GlassLevel level);
    GlassLevel level() const { return _level; }
    void setPadding(const QMargins &padding);
    QMargins padding() const;
    // Absent: the level's default radius on every corner.
    void setBorderRadius(std::optional<CornerRadii> radii);
    CornerRadii radii() const;
    // Colour of the top sheen; absent: white.
    void setTint(std::optional<QColor> tint);
    std::optional<QColor> tint() const { return _tint; }
    void setShowBorder(bool show);
    bool showBorder() const { return _showBorder; }

    // Colours for the current theme.
    QColor fillColor() const;
    QColor borderColor() const;
    QColor sheenColor() const;
    static constexpr int sheenHeight = 80;

    // How often the backdrop was filtered (tests and benchmarks).
    int backdropFilterCount() const { return _backdrop.filterCount(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void paintSurface(QPainter &painter) const;

    // What the kept picture of the surface shows.
    struct SurfaceKey
    {
        QSize size;
        qreal dpr = 0;
        int backdropFilters = 0;
        QRectF backdropSource;
        Brightness brightness = Brightness::light;
        GlassLevel level = GlassLevel::panel;
        CornerRadii radii;
        std::optional<QColor> tint;
        bool border = true;
        bool operator==(const SurfaceKey &) const = default;
    };

    GlassLevel _level;
    std::optional<CornerRadii> _radii;
    std::optional<QColor> _tint;
    bool _showBorder = true;
    QVBoxLayout *_layout;
    QPointer<QWidget> _child;
    GlassBackdrop _backdrop;
    QImage _surface;
    SurfaceKey _surfaceKey;
};

} // namespace lumivanta
