#pragma once
// A small pill: an icon and a label in one colour on that colour at 12 %. With an action it is
// tappable; without one it only shows.
#include "app/widgets/tap_target.h"

#include <QColor>

namespace lumivanta {

class TonedPill : public TapTarget
{
    Q_OBJECT
public:
    TonedPill(QString icon, QString label, QColor colour, std::function<void()> onTap = {}, QWidget *parent = nullptr);

    void setColour(const QColor &colour);
    void setLabel(const QString &label);
    QString label() const { return _label; }
    QColor colour() const { return _colour; }

    static constexpr int iconSize = 14;
    static constexpr QMargins padding{10, 4, 10, 4};

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont labelFont() const;

    QString _icon;
    QString _label;
    QColor _colour;
};

} // namespace lumivanta
