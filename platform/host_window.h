#pragma once
// Control of this runtime's own top-level window: visibility, focus, opacity, geometry and the
// window-manager states. Positions are logical pixels relative to the primary display's top-left
// corner. Every call completes when the change has been requested.
#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>

namespace lumivanta {

enum class TitleBarStyle { normal, hidden };

class HostWindow : public QObject
{
    Q_OBJECT
public:
    ~HostWindow() override = default;

    virtual QCoro::Task<> ensureInitialized() = 0;
    // Completes once the native window exists and may be shown.
    virtual QCoro::Task<> waitUntilReadyToShow() = 0;

    virtual QCoro::Task<> show() = 0;
    virtual QCoro::Task<> hide() = 0;
    virtual QCoro::Task<bool> isVisible() = 0;
    virtual QCoro::Task<> focus() = 0;
    virtual QCoro::Task<> setOpacity(double opacity) = 0;

    virtual QCoro::Task<QSizeF> getSize() = 0;
    virtual QCoro::Task<> setSize(QSizeF size) = 0;
    virtual QCoro::Task<> setMinimumSize(QSizeF size) = 0;
    virtual QCoro::Task<QPointF> getPosition() = 0;
    virtual QCoro::Task<> setPosition(QPointF topLeft) = 0;

    virtual QCoro::Task<bool> isFullScreen() = 0;
    virtual QCoro::Task<> setFullScreen(bool on) = 0;
    virtual QCoro::Task<bool> isMaximized() = 0;
    virtual QCoro::Task<> maximize() = 0;
    virtual QCoro::Task<> unmaximize() = 0;
    virtual QCoro::Task<bool> isMinimized() = 0;
    // Never maps a hidden window: for a hidden window both only change the recorded state.
    virtual QCoro::Task<> minimize() = 0;
    virtual QCoro::Task<> restore() = 0;

    virtual QCoro::Task<> setAlwaysOnTop(bool on) = 0;
    // Off the taskbar and the pager (the task switcher).
    virtual QCoro::Task<> setSkipTaskbar(bool skip) = 0;
    // `hidden`: no title bar, the window's own buttons drawn over the content when visible.
    virtual QCoro::Task<> setTitleBarStyle(TitleBarStyle style, bool windowButtonsVisible = true) = 0;
    // No title bar and no window buttons.
    virtual QCoro::Task<> setAsFrameless() = 0;

    // While closing is prevented, a close request only emits closeRequested.
    virtual QCoro::Task<> setPreventClose(bool prevent) = 0;
    virtual QCoro::Task<bool> isPreventClose() = 0;
    virtual QCoro::Task<> close() = 0;

    virtual QCoro::Task<> setBackgroundColor(QColor color) = 0;
    virtual QCoro::Task<> setTitle(QString title) = 0;
    // Lets the window manager move the window with the pointer (a drag strip's press).
    virtual QCoro::Task<> startDragging() = 0;

Q_SIGNALS:
    void closeRequested();
    void maximized();
    void unmaximized();
    void minimized();
    void restored();
};

} // namespace lumivanta
