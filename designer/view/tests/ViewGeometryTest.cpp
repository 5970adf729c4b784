/*
 * Checks the conversion between tenths of a millimetre and pixels: truncation toward zero in both
 * directions, so a round trip can lose a tenth or more, separate densities for the scroll size,
 * and clamping to the int range. Each case traces a value through ToPixels and back through
 * ToTenths.
 */
#include "designer/view/ViewGeometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ViewGeometry, ATenthOfAMillimetreIsFourThousandthsOfAnInchTimesTheZoom)
{
    struct Case {
        int dpi;
        double zoom;
        int tenths;
        int pixels; // truncated toward zero
        int back;
    };
    // At zoom 0.1 a tenth is 0.0384 pixels: 1000 gives 38.4, cut to 38, and 38 back gives 989.58,
    // cut to 989; negative values are cut toward zero, -115.2 to -115.
    const Case cases[] = {
        {96, 1.0, 300, 115, 299},   {96, 1.0, 500, 192, 500},  {96, 1.0, -300, -115, -299},
        {96, 2.0, 300, 230, 299},   {120, 1.0, 2100, 1008, 2100}, {96, 0.1, 1000, 38, 989},
        {96, 10.0, 2970, 11404, 2969},
    };
    for (const Case& c : cases) {
        const ViewGeometry geometry(c.dpi, c.dpi, c.zoom);
        EXPECT_EQ(c.pixels, geometry.ToPixels(c.tenths)) << c.tenths << " at " << c.zoom;
        EXPECT_EQ(c.back, geometry.ToTenths(c.pixels)) << c.tenths << " at " << c.zoom;
    }
}

TEST(ViewGeometry, TheScrollSizeTakesEachDirectionsDensityAndNeverGoesNegative)
{
    const ViewGeometry geometry(96, 120, 1.0);
    // Width uses 96 dpi and height 120: 2100 x 0.384 = 806.4 and 2970 x 0.48 = 1425.6, each cut
    // down.
    EXPECT_EQ((PixelSize{806, 1425}), geometry.ScrollSize(2100, 2970));
    EXPECT_EQ((PixelSize{0, 0}), geometry.ScrollSize(-2100, -1));
}

TEST(ViewGeometry, ValuesBeyondTheIntRangeAreClamped)
{
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    const ViewGeometry large(96, 96, 10.0);
    EXPECT_EQ(max, large.ToPixels(max));
    EXPECT_EQ(min, large.ToPixels(min));
    const ViewGeometry small(96, 96, 0.1);
    EXPECT_EQ(max, small.ToTenths(max));
    // Each edge is clamped alone: max - 1 + 5 and max + 5 both stay at max, top max + 1 stays max,
    // and bottom -1 + 1 gives 0.
    EXPECT_EQ((PixelRect{max, max, max, 0}), (PixelRect{max - 1, max, max, -1}.Moved(5, 1)));
    EXPECT_EQ((PixelRect{1, 2, 5, 6}), (PixelRect{5, 6, 1, 2}.Normalized()));
    const ViewGeometry noScreen(0, 0, 1.0);
    EXPECT_EQ(1, noScreen.ToPixels(300));
}

} // namespace
