#pragma once
// Host-window control that records every call in a timeline and keeps the state a window
// manager would. A call can be made slow (by its recorded text or its name) or to fail.
#include "platform/host_window.h"
#include "tests/support/timeline.h"

#include <QHash>
#include <chrono>

namespace lumivanta::test {

class FakeHostWindow final : public HostWindow
{
public:
    explicit FakeHostWindow(Timeline &timeline) : _timeline(timeline) {}

    // Keys: a recorded call ("setSize(1200x801)") or a method name ("getSize").
    QHash<QString, std::chrono::milliseconds> delays;
    QString failing; // a method name whose calls throw

    bool visible = false, fullScreen = false, maximizedState = false, minimizedState = false;
    bool alwaysOnTop = false, skipTaskbar = false, frameless = false, preventClose = false;
    bool buttonsVisible = false;
    double opacity = 1;
    QSizeF size{800, 600}, minimumSize;
    QPointF position;
    QColor background;
    QString title;
    int initializations = 0;

    QCoro::Task<> ensureInitialized() override;
    QCoro::Task<> waitUntilReadyToShow() override;
    QCoro::Task<> show() override;
    QCoro::Task<> hide() override;
    QCoro::Task<bool> isVisible() override;
    QCoro::Task<> focus() override;
    QCoro::Task<> setOpacity(double value) override;
    QCoro::Task<QSizeF> getSize() override;
    QCoro::Task<> setSize(QSizeF value) override;
    QCoro::Task<> setMinimumSize(QSizeF value) override;
    QCoro::Task<QPointF> getPosition() override;
    QCoro::Task<> setPosition(QPointF value) override;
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
    QCoro::Task<> setTitle(QString value) override;
    QCoro::Task<> startDragging() override;

    // Records a call; waits for its delay and throws when its method is failing.
    QCoro::Task<> step(QString method, QString entry);

private:
    Timeline &_timeline;
};

// "1200x800", "40,12.5": the forms the fake records sizes and points in.
QString text(QSizeF s);
QString text(QPointF p);

} // namespace lumivanta::test
