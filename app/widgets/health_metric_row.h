#pragma once
// One reason behind a score: a green plus or red minus in a faint circle, the title over the
// description, and the points on a chip at the right.
#include "app/services/health_score_calculator.h"

#include <QWidget>

namespace lumivanta {

class HealthMetricRow : public QWidget
{
    Q_OBJECT
public:
    explicit HealthMetricRow(HealthMetric metric, QWidget *parent = nullptr);
    const HealthMetric &metric() const { return _metric; }

    static QColor positiveColour() { return QColor(0x4C, 0xAF, 0x50); }
    static QColor negativeColour() { return QColor(0xF4, 0x43, 0x36); }

private:
    HealthMetric _metric;
};

} // namespace lumivanta
