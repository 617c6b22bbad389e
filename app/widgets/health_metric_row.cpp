/*
 * Builds the whole row once, in the constructor, from a metric it keeps. The metric's sign picks
 * both the icon and the one colour that disc and chip share.
 */
#include "app/widgets/health_metric_row.h"

#include "app/screens/paragraph_text.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/colour_shapes.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glyph.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

namespace lumivanta {

// The parameter has been moved from when the body runs, so the body reads `_metric` only.
HealthMetricRow::HealthMetricRow(HealthMetric metric, QWidget *parent) : QWidget(parent), _metric(std::move(metric))
{
    const QColor colour = _metric.isPositive ? positiveColour() : negativeColour();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    row->addWidget(new GlyphDisc(_metric.isPositive ? QStringLiteral("plus") : QStringLiteral("minus"), colour, 28, 16, 0.2), 0,
                   Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = new ElidedLabel(&TextTheme::titleSmall);
    title->setText(_metric.title);
    auto *description = new ParagraphText(&TextTheme::bodySmall);
    description->setText(_metric.description);
    texts->addWidget(title);
    texts->addWidget(description);
    // The stretch gives the texts all the spare width and so keeps the chip at the right edge.
    row->addLayout(texts, 1);
    // A copy of the theme's style, so the bolder weight stays in this row.
    TextStyle impact = currentTheme().textTheme.labelLarge;
    impact.weight = 700;
    row->addWidget(new TextChip(_metric.impact, withOpacity(colour, 0.1), colour, impact.tabularFont(), 8), 0, Qt::AlignVCenter);
}

} // namespace lumivanta
