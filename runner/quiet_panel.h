#pragma once
// A floating, transparent panel that never takes the keyboard focus and never activates the
// application, on every workspace, off the taskbar and the pager, without shadow. It shows a
// runtime's content view lent by its window.
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace lumivanta {

class X11WindowStates;

class QuietPanel final : public QWidget
{
public:
    QuietPanel();

    static constexpr QSize kInitialSize{480, 140};

    QWidget *content() const { return _content; }
    void setContent(QWidget *content);
    // Forgets the content; its new owner takes it.
    void clearContent();

    // Shows and raises the panel without activating it.
    void showQuietly();

    const X11WindowStates &windowStates() const { return *_states; }

private:
    QPointer<QWidget> _content;
    QVBoxLayout *_layout;
    X11WindowStates *_states;
};

} // namespace lumivanta
