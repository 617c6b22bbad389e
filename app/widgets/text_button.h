#pragma once
// A text button: an optional icon and a label in one colour, with the kit's ink on hover and press.
#include "app/widgets/tap_target.h"

#include <QColor>

namespace lumivanta {

class TextButton : public TapTarget
{
    Q_OBJECT
public:
    TextButton(QString icon, QString label, QColor colour, std::function<void()> onTap, QWidget *parent = nullptr);

    QString label() const { return _label; }
    QColor colour() const { return _colour; }
    void setLabel(const QString &label);

    static constexpr int iconSize = 16;
    static constexpr QMargins padding{12, 8, 12, 8};

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
    QString _label;
    QColor _colour;
};

} // namespace lumivanta
