/*
 * Checks PlacementForWindowSize for window sizes 0 to 7 and -1: 0 maximizes; 2 to 6 give fixed
 * sizes from 640x480 up to 1600x1200; 1, 7 and -1 give neither.
 */
#include "app/WindowSize.h"

#include <gtest/gtest.h>

TEST(WindowSizeTest, EachSettingGivesItsPlacement)
{
    struct Case {
        int windowSize;
        bool maximized;
        int width;
        int height;
    };
    const Case cases[] = {
        {0, true, 0, 0},        {1, false, 0, 0},       {2, false, 640, 480},   {3, false, 800, 600},
        {4, false, 1024, 768},  {5, false, 1280, 1024}, {6, false, 1600, 1200}, {7, false, 0, 0},
        {-1, false, 0, 0},
    };
    for (const Case& c : cases) {
        const MainWindowPlacement placement = PlacementForWindowSize(c.windowSize);
        EXPECT_EQ(placement.maximized, c.maximized) << c.windowSize;
        // value_or(0) lets an absent width or height match the table's 0, so "no size" and "size
        // 0" compare alike.
        EXPECT_EQ(placement.width.value_or(0), c.width) << c.windowSize;
        EXPECT_EQ(placement.height.value_or(0), c.height) << c.windowSize;
    }
}
