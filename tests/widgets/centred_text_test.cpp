/*
 * Compares CentredText with QPainter::drawText() pixel by pixel. Each text is laid out once and
 * then drawn under several transforms, and both ways of drawing go through the same helper, so
 * that only the text call differs between the two images.
 */
#include "app/utils/lucide_icons.h"
#include "app/widgets/centred_text.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <gtest/gtest.h>
#include <functional>

using namespace lumivanta;

namespace {

// Draws around the middle of a 64 x 64 image. The transform is combined with the earlier
// translation, so scaling and turning happen about (32, 32), and the box handed to draw covers 8
// to 56 on both axes when the transform is the identity.
QImage drawn(const QTransform &transform, const std::function<void(QPainter &, const QRectF &)> &draw)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x17A184));
    p.translate(32, 32);
    p.setTransform(transform, true);
    draw(p, QRectF(-24, -24, 48, 48));
    return image;
}

} // namespace

// A kept layout draws the very pixels of the painter's own centred text call, also when the
// painter moves, squeezes or turns the text, as the break's icons and countdown do.
TEST(CentredText, DrawsAsThePainterTextCall)
{
    QFont digits(QStringLiteral("DejaVu Sans"));
    digits.setPixelSize(40);
    digits.setWeight(QFont::Light);
    const struct
    {
        QString text;
        QFont font;
    } texts[] = {
        {LucideIcons::glyph(QStringLiteral("eye")), LucideIcons::font(24)},
        {LucideIcons::glyph(QStringLiteral("glassWater")), LucideIcons::font(24)},
        {QStringLiteral("7"), digits},
        {QStringLiteral(":"), digits},
    };
    const QTransform transforms[] = {
        QTransform(), QTransform::fromTranslate(0, -3.37), QTransform::fromTranslate(0.4, 7.5),
        QTransform::fromScale(1, 0.43), QTransform().rotateRadians(0.27), QTransform().rotateRadians(-0.013),
    };
    for (const auto &t : texts) {
        // An empty text would leave both images blank and therefore equal.
        ASSERT_FALSE(t.text.isEmpty());
        // Built outside the inner loop, so one layout must serve all the transforms.
        const CentredText kept(t.text, t.font);
        for (const QTransform &transform : transforms) {
            const QImage expected = drawn(transform, [&](QPainter &p, const QRectF &box) {
                p.setFont(t.font);
                p.drawText(box, Qt::AlignCenter, t.text);
            });
            const QImage actual = drawn(transform, [&](QPainter &p, const QRectF &box) { kept.draw(p, box); });
            EXPECT_EQ(actual, expected) << t.text.toStdString() << " " << transform.m11() << " " << transform.m12()
                                        << " " << transform.dy();
        }
    }
}
