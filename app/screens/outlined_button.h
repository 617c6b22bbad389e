#pragma once
// A pill outlined in one colour with a one-line label in that colour, cut with an ellipsis when
// it does not fit. A tap runs the action.
#include "app/screens/theme_colour.h"
#include "app/widgets/tap_target.h"

namespace lumivanta {

class OutlinedButton : public TapTarget
{
    Q_OBJECT
public:
    // `compact`: the small buttons of the snooze prompt; otherwise the theme's outlined button size.
    OutlinedButton(QString label, ThemeColour colour, bool compact, std::function<void()> onPressed,
                   QWidget *parent = nullptr);

    void setLabel(const QString &label);
    QString label() const { return _label; }
    void setSemiBold(bool semiBold);
    bool isSemiBold() const { return _semiBold; }

    QColor colour() const;
    QFont labelFont() const;
    // The label as drawn at the current width.
    QString shownLabel() const;
    QMargins padding() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _label;
    ThemeColour _colour;
    bool _compact;
    bool _semiBold = false;
};

} // namespace lumivanta
