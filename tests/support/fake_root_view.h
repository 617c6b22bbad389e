#pragma once
// A root view whose frame drawing a test controls.
#include "platform/root_view.h"

#include <QCoroTimer>
#include <QWidget>

namespace lumivanta::test {

class FakeRootView final : public RootView
{
public:
    bool drawing = false;
    bool frameComes = true;   // whether nextFrame sees a frame before its limit
    int frameWaits = 0;

    void setRootWidget(QWidget *root) override { _root = root; }
    QWidget *rootWidget() const override { return _root; }
    bool isDrawingFrames() const override { return drawing; }
    QCoro::Task<bool> nextFrame(std::chrono::milliseconds limit) override
    {
        ++frameWaits;
        co_await QCoro::sleepFor(frameComes ? std::chrono::milliseconds(1) : limit);
        co_return frameComes;
    }

private:
    QWidget *_root = nullptr;
};

} // namespace lumivanta::test
