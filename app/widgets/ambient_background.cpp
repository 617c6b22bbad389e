/*
 * Paints a page background from a fill and three radial washes whose colours are driven by tweens.
 * The setters and a palette change end in retarget(), which gives the tweens new targets. The
 * paint event reads the tweens' current colours and renders a new picture only when these or the
 * widget's size differ from the cached ones; otherwise it copies the exposed part of the cached
 * picture.
 */
#include "app/widgets/ambient_background.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/single_child.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace lumivanta {

// A centre may lie outside the widget: x = -0.85 falls at 7.5% of the width, and y = -1.1 at 5% of
// the height above the top edge.
const std::array<AmbientBackground::Wash, 3> AmbientBackground::washes = {{
    {QPointF(-0.85, -1.1), 1.25, 0.22},
    {QPointF(1.15, 0.9), 1.1, 0.18},
    {QPointF(0.5, -0.2), 0.8, 0.10},
}};

AmbientBackground::AmbientBackground(QWidget *parent)
    : QWidget(parent),
      _primary(AppColor::tideOn(Brightness::light)),
      _secondary(AppColor::balmOn(Brightness::light)),
      _fill(new Tween(this, ambientFadeMs, QEasingCurve::OutCubic, QColor()))
{
    // The tweens are children of this widget, so Qt deletes them with it.
    for (auto &w : _wash)
        w = new Tween(this, ambientFadeMs, QEasingCurve::OutCubic, QColor());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    retarget(); // not shown yet: taken at once
}

void AmbientBackground::setChild(QWidget *child)
{
    replaceChild(layout(), _child, child);
}

void AmbientBackground::setPrimaryWash(const QColor &colour)
{
    _primary = colour;
    retarget();
}

void AmbientBackground::setSecondaryWash(const QColor &colour)
{
    _secondary = colour;
    retarget();
}

void AmbientBackground::setIntensity(qreal intensity)
{
    _intensity = intensity;
    retarget();
}

void AmbientBackground::setBackground(std::optional<QColor> colour)
{
    _background = colour;
    retarget();
}

bool AmbientBackground::isAnimating() const
{
    return _fill->isRunning() || std::any_of(_wash.begin(), _wash.end(), [](Tween *w) { return w->isRunning(); });
}

// Only the fill's default and the third wash come from the current theme; the first two washes
// keep the colours last set. Opacity scales with intensity: 0.22 at intensity 0.5 becomes 0.11.
void AmbientBackground::retarget()
{
    const AppTheme &theme = currentTheme();
    _fill->setTarget(_background.value_or(theme.scaffoldBackground));
    const QColor colours[3] = {_primary, _secondary, AppColor::amberOn(theme.brightness)};
    for (int i = 0; i < 3; ++i)
        _wash[i]->setTarget(withOpacity(colours[i], washes[i].opacity * _intensity));
}

void AmbientBackground::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        retarget();
    QWidget::changeEvent(event);
}

void AmbientBackground::hideEvent(QHideEvent *event)
{
    // A null image has size 0 x 0, so the next paint of a non-empty widget finds a mismatch and
    // renders again.
    _picture = QImage();
    QWidget::hideEvent(event);
}

// The washes vary slowly: they are painted at a quarter of the size with 16 bits per channel,
// scaled up smoothly and brought to 8 bits once, with an ordered dither so that no bands show.
QImage AmbientBackground::render() const
{
    constexpr int reduction = 4;
    const QSize full = size();
    // Rounded up with one spare pixel, so that the enlarged picture covers the whole widget: a
    // width of 101 gives 27, which scales up to 108.
    const QSize small((full.width() + reduction - 1) / reduction + 1, (full.height() + reduction - 1) / reduction + 1);
    QImage deep(small, QImage::Format_RGBA64_Premultiplied);
    deep.fill(shownBackground());
    {
        // The inner block ends the painter before the image is read for scaling.
        QPainter p(&deep);
        p.setRenderHint(QPainter::Antialiasing);
        // From here on coordinates are in full-size widget pixels, although the image is a quarter
        // of that size.
        p.scale(1.0 / reduction, 1.0 / reduction);
        const QRectF area(QPointF(0, 0), full);
        const qreal shorter = std::min(area.width(), area.height());
        for (int i = 0; i < 3; ++i) {
            const QColor centre = shownWash(i);
            if (centre.alpha() == 0)
                continue;
            const Wash &w = washes[i];
            const QPointF at((w.centre.x() + 1) / 2 * area.width(), (w.centre.y() + 1) / 2 * area.height());
            QRadialGradient gradient(at, w.radius * shorter);
            gradient.setColorAt(0, centre);
            // Beyond the radius the default pad spread repeats this stop, so the fill shows there
            // unchanged.
            gradient.setColorAt(1, withOpacity(centre, 0));
            // Widened by one reduced pixel so that the wash also reaches the spare row and column.
            p.fillRect(area.adjusted(0, 0, reduction, reduction), gradient);
        }
    }
    const QImage smooth = deep.scaled(small * reduction, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    QImage picture(full, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < full.height(); ++y) {
        // The cast needs the scaled image to still have 64 bits per pixel.
        const auto *in = reinterpret_cast<const QRgba64 *>(smooth.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < full.width(); ++x) {
            // 16 thresholds between two 8-bit levels.
            const int t = bayer[y & 3][x & 3] * 16 + 8;
            // Adds a fraction of one 8-bit level before truncating. The exact level 32896 gives
            // 128 at every threshold, while 33024, about halfway to the next, gives 129 at eight
            // of the 16 positions and 128 at the rest.
            const auto q = [t](quint16 v) { return std::min(255, (v * 255 + t * 257) / 65535); };
            const QRgba64 c = in[x];
            out[x] = qRgba(q(c.red()), q(c.green()), q(c.blue()), q(c.alpha()));
        }
    }
    return picture;
}

void AmbientBackground::paintEvent(QPaintEvent *event)
{
    // Compared as 8-bit colours, so a tween step too small to change one of them reuses the
    // picture.
    const std::array<QRgb, 4> shown = {shownBackground().rgba(), shownWash(0).rgba(), shownWash(1).rgba(),
                                       shownWash(2).rgba()};
    if (_picture.size() != size() || shown != _pictured) {
        _picture = render();
        _pictured = shown;
    }
    QPainter p(this);
    const QRect dirty = event->rect();
    p.drawImage(dirty, _picture, dirty);
}

} // namespace lumivanta
