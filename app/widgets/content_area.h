#pragma once
// A scrolling view with free space above it and none on the other sides.
#include <QPointer>
#include <QWidget>

namespace lumivanta {

class ContentArea : public QWidget
{
    Q_OBJECT
public:
    explicit ContentArea(QWidget *child = nullptr, int topSpacing = 0, QWidget *parent = nullptr);

    // Takes ownership; replaces (and deletes) the previous child.
    void setChild(QWidget *child);
    QWidget *child() const { return _child; }
    void setTopSpacing(int spacing);
    int topSpacing() const;

private:
    QPointer<QWidget> _child;
};

} // namespace lumivanta
