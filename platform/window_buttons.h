#pragma once
// The close, minimise and zoom buttons of a window without a title bar, drawn over the
// top-left corner of its content.
#include <QWidget>
#include <array>
#include <functional>

namespace lumivanta {

class WindowButtons final : public QWidget
{
public:
    struct Actions
    {
        std::function<void()> close;
        std::function<void()> minimize;
        std::function<void()> zoom;
    };

    WindowButtons(QWidget *window, Actions actions);

    static constexpr int kDiameter = 12;
    static constexpr int kGap = 8;
    static constexpr int kInset = 14;

    QSize sizeHint() const override;
    // The rectangle of button i (0 close, 1 minimise, 2 zoom), in this widget.
    static QRect buttonRect(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Actions _actions;
};

} // namespace lumivanta
