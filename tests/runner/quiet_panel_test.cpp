/*
 * Checks the window settings of a newly built QuietPanel, without showing it.
 */
#include "platform/x11_window_states.h"
#include "runner/quiet_panel.h"

#include <gtest/gtest.h>

using namespace lumivanta;

TEST(QuietPanel, is_a_transparent_floating_tool_window_that_takes_no_focus)
{
    QuietPanel panel;
    const Qt::WindowFlags flags = panel.windowFlags();
    for (Qt::WindowType f : {Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint, Qt::WindowDoesNotAcceptFocus,
                             Qt::NoDropShadowWindowHint})
        EXPECT_TRUE(flags & f) << f;
    // Compared as a whole type, because Qt::Tool shares bits with other window types and a bit
    // test like the one above would not prove it.
    EXPECT_EQ(panel.windowType(), Qt::Tool);
    EXPECT_TRUE(panel.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TranslucentBackground));
    // Closing the panel must not delete it, so its owner decides when it goes.
    EXPECT_FALSE(panel.testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(panel.autoFillBackground());
    EXPECT_EQ(panel.size(), QSize(480, 140));
    EXPECT_EQ(panel.windowStates().states(),
              X11WindowStates::skipTaskbar | X11WindowStates::skipPager | X11WindowStates::sticky);
}
