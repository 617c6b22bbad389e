#pragma once
// A pill outlined in one colour with a label in that colour: one line, or two where one does not
// fit the button's width; never narrower than the label's longest word. A tap runs the action.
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
    // The label's lines as drawn at the current width, and whether it had to be cut.
    QStringList shownLines() const;
    bool isLabelElided() const;
    QMargins padding() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The compact buttons share a row and may need two lines; the others are as wide as their label.
    bool hasHeightForWidth() const override { return _compact; }
    int heightForWidth(int width) const override;

    static constexpr int maxLines = 2;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _label;
    ThemeColour _colour;
    bool _compact;
    bool _semiBold = false;
};

} // namespace lumivanta
