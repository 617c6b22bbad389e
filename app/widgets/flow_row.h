#pragma once
// Views side by side at their preferred sizes, wrapping onto further lines when the width runs out.
#include <QWidget>

namespace lumivanta {

class FlowRow : public QWidget
{
    Q_OBJECT
public:
    // Takes ownership of the views.
    FlowRow(const QList<QWidget *> &views, int spacing, QWidget *parent = nullptr);
    // Space between two lines; by default the spacing between two views.
    void setRunSpacing(int spacing);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places the views for a width (or only measures); gives the height used.
    int arrange(int width, bool place) const;

    QList<QWidget *> _views;
    int _spacing;
    int _runSpacing;
};

} // namespace lumivanta
