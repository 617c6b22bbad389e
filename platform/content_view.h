#pragma once
// The host's content view of a runtime's window: holds the library's root widget and can be
// moved between windows as a whole.
#include "platform/root_view.h"

#include <QPointer>
#include <QWidget>

namespace lumivanta {

class ContentView final : public QWidget, public RootView
{
    Q_OBJECT
public:
    explicit ContentView(QWidget *parent = nullptr);

    void setRootWidget(QWidget *root) override;
    QWidget *rootWidget() const override { return _root; }
    bool isDrawingFrames() const override;
    QCoro::Task<bool> nextFrame(std::chrono::milliseconds limit) override;

Q_SIGNALS:
    void frameDrawn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> _root;
    QPointer<QObject> _watchedTop;
};

} // namespace lumivanta
