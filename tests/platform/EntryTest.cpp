/*
 * Checks the aspect ratio and the frame time that Entry reports.
 */
#include "platform/Entry.h"

#include <gtest/gtest.h>

#include "host/render/Display.h"
#include "support/TestHost.h"

namespace SharpQor {
namespace {

TEST(Entry, ReportsTheScreenAndTheFrame) {
    Tavek::Testing::TestHost host({.width = 2400, .height = 1080});
    host.frame();
    EXPECT_FLOAT_EQ(Entry::getMainWindowAspect(), 2.2222223f);
    EXPECT_FLOAT_EQ(Entry::getFrameElapsed(), 0.001f);

    // A height of 0 gives an aspect of 0, not a division by zero.
    host.engine.display().resize(2400, 0);
    EXPECT_EQ(Entry::getMainWindowAspect(), 0);
}

} // namespace
} // namespace SharpQor
