#pragma once
// A runtime's top-level window: frameless, translucent, filled with its background colour, and
// holding the host's content view into which the library installs its root widget. The content
// view can be lent to a floating panel and given back.
#include "platform/content_view.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace lumivanta {

class RuntimeWindow : public QWidget
{
public:
    explicit RuntimeWindow(const QString &title = QStringLiteral("Lumivanta"));

    // The content view, wherever it is now.
    ContentView *contentView() const { return _content; }
    bool holdsContentView() const;
    // Lends the content view out (it is shown in `holder` from then on) or takes it back.
    ContentView *lendContentView(QWidget *holder);
    void takeBackContentView();

    // Run when a close request was accepted (not prevented).
    std::function<void()> onClosed;

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<ContentView> _content;
    QVBoxLayout *_layout;
};

} // namespace lumivanta
