#pragma once
// Host-window control of a Qt top-level widget on X11. Window-manager states go through Qt's
// window states where Qt has them and through X11WindowStates where it has not. A hidden window
// is never mapped by minimising or restoring it: for a hidden window those only change the
// recorded state, which the next show clears.
#include "platform/host_window.h"

#include <QPointer>
#include <QWidget>

namespace lumivanta {

class WindowButtons;
class X11WindowStates;

class X11HostWindow final : public HostWindow
{
public:
    X11HostWindow(QWidget *window, bool windowButtonsVisible);

    QCoro::Task<> ensureInitialized() override;
    QCoro::Task<> waitUntilReadyToShow() override;
    QCoro::Task<> show() override;
    QCoro::Task<> hide() override;
    QCoro::Task<bool> isVisible() override;
    QCoro::Task<> focus() override;
    QCoro::Task<> setOpacity(double opacity) override;
    QCoro::Task<QSizeF> getSize() override;
    QCoro::Task<> setSize(QSizeF size) override;
    QCoro::Task<> setMinimumSize(QSizeF size) override;
    QCoro::Task<QPointF> getPosition() override;
    QCoro::Task<> setPosition(QPointF topLeft) override;
    QCoro::Task<bool> isFullScreen() override;
    QCoro::Task<> setFullScreen(bool on) override;
    QCoro::Task<bool> isMaximized() override;
    QCoro::Task<> maximize() override;
    QCoro::Task<> unmaximize() override;
    QCoro::Task<bool> isMinimized() override;
    QCoro::Task<> minimize() override;
    QCoro::Task<> restore() override;
    QCoro::Task<> setAlwaysOnTop(bool on) override;
    QCoro::Task<> setSkipTaskbar(bool skip) override;
    QCoro::Task<> setTitleBarStyle(TitleBarStyle style, bool windowButtonsVisible) override;
    QCoro::Task<> setAsFrameless() override;
    QCoro::Task<> setPreventClose(bool prevent) override;
    QCoro::Task<bool> isPreventClose() override;
    QCoro::Task<> close() override;
    QCoro::Task<> setBackgroundColor(QColor color) override;
    QCoro::Task<> setTitle(QString title) override;
    QCoro::Task<> startDragging() override;

    // State that the window manager does not report back.
    bool alwaysOnTop() const { return _alwaysOnTop; }
    bool skipTaskbar() const { return _skipTaskbar; }
    bool windowButtonsShown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &window() const;
    X11WindowStates &states();
    void applyWindowStates(Qt::WindowStates wanted);
    void setFrameless(bool on);
    bool minimizedNow() const;

    QPointer<QWidget> _window;
    QPointer<WindowButtons> _buttons;
    X11WindowStates *_states = nullptr;
    QPointer<QObject> _statesOwner;
    bool _preventClose = false;
    bool _minimizedWhileHidden = false;
    bool _alwaysOnTop = false;
    bool _skipTaskbar = false;
};

} // namespace lumivanta
