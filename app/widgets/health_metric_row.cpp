#include "app/widgets/health_metric_row.h"

#include "app/screens/paragraph_text.h"
#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glyph.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

namespace lumivanta {

namespace {

class SignCircle : public QWidget
{
public:
    SignCircle(bool positive, QColor colour) : _positive(positive), _colour(colour) { setFixedSize(28, 28); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(_colour, 0.2));
        p.drawEllipse(QRectF(rect()));
        drawGlyph(p, QRectF(rect()), _positive ? QStringLiteral("plus") : QStringLiteral("minus"), 16, _colour);
    }

private:
    bool _positive;
    QColor _colour;
};

class ImpactChip : public QWidget
{
public:
    ImpactChip(QString text, QColor colour) : _text(std::move(text)), _colour(colour)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF m(font_());
        return QSize(qCeil(m.horizontalAdvance(_text) + 16), qCeil(m.height() + 6));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(_colour, 0.1));
        p.drawRoundedRect(QRectF(rect()), 8, 8);
        p.setPen(_colour);
        p.setFont(font_());
        p.drawText(rect(), Qt::AlignCenter, _text);
    }

private:
    QFont font_() const
    {
        TextStyle style = currentTheme().textTheme.labelLarge;
        style.weight = 700;
        return style.tabularFont();
    }
    QString _text;
    QColor _colour;
};

} // namespace

HealthMetricRow::HealthMetricRow(HealthMetric metric, QWidget *parent) : QWidget(parent), _metric(std::move(metric))
{
    const QColor colour = _metric.isPositive ? positiveColour() : negativeColour();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    row->addWidget(new SignCircle(_metric.isPositive, colour), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = new ElidedLabel(&TextTheme::titleSmall);
    title->setText(_metric.title);
    auto *description = new ParagraphText(&TextTheme::bodySmall);
    description->setText(_metric.description);
    texts->addWidget(title);
    texts->addWidget(description);
    row->addLayout(texts, 1);
    row->addWidget(new ImpactChip(_metric.impact, colour), 0, Qt::AlignVCenter);
}

} // namespace lumivanta
