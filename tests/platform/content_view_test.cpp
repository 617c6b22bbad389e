#include "platform/content_view.h"
#include "tests/support/wait.h"

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace lumivanta;
using namespace std::chrono_literals;

TEST(ContentView, holds_one_root_widget_and_waits_for_drawn_frames_only_on_screen)
{
    QWidget window;
    window.resize(300, 200);
    auto *view = new ContentView;
    (new QVBoxLayout(&window))->addWidget(view);
    QPointer<QWidget> first = new QWidget;
    view->setRootWidget(first);
    view->setRootWidget(new QWidget);
    EXPECT_TRUE(first.isNull()) << "a replaced root widget is deleted";
    EXPECT_EQ(view->rootWidget()->parentWidget(), view);

    EXPECT_FALSE(view->isDrawingFrames());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(view->isDrawingFrames());
    EXPECT_TRUE(test::wait(view->nextFrame(500ms)));

    window.hide();
    EXPECT_FALSE(view->isDrawingFrames());
    EXPECT_FALSE(test::wait(view->nextFrame(30ms))) << "a hidden window draws no frame";
}
