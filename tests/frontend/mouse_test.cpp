#include <gtest/gtest.h>

#include "platform/mouse.h"

namespace {

TEST(MouseScaling, WindowCoordinatesReachTheBackBuffer)
{
    const struct {
        int coordinate, windowSize, backBufferSize, expected;
    } cases[] = {
        {0, 1280, 1280, 0},       {640, 1280, 1280, 640},  // window the size of the back buffer
        {1919, 1920, 1280, 1279}, {960, 1920, 1280, 640},  // full screen, larger than the back buffer
        {1080, 1080, 800, 800},   {540, 1080, 800, 400},
        {320, 640, 1280, 640},  // window smaller than the back buffer
        {-3, 1920, 1280, -2},   // outside the window stays outside
        {100, 0, 1280, 100},    // no window size: unchanged, no division by zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ScaleToBackBuffer(c.coordinate, c.windowSize, c.backBufferSize), c.expected)
            << c.coordinate << " of " << c.windowSize << " -> " << c.backBufferSize;
}

}  // namespace
