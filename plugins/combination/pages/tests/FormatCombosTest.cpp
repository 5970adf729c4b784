/*
 * Checks the mapping between orientations and orientation-combo indices in both directions,
 * including a value outside the two named ones.
 */
#include "plugins/combination/pages/FormatCombos.h"

#include "plugins/combination/catalog/CatalogRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

TEST(FormatCombosTest, AusrichtungIndexOfAnOrientation)
{
    // Orientation 0 is neither named value and maps to index 1, as Horizontal does.
    const struct {
        std::int32_t orientation;
        int index;
    } cases[] = {{Vertical, 0}, {Horizontal, 1}, {0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(AusrichtungIndex(c.orientation), c.index) << c.orientation;
}

TEST(FormatCombosTest, OrientationAtAnAusrichtungIndex)
{
    // An unselected combo, index -1, falls back to Vertical.
    const struct {
        int index;
        std::int32_t orientation;
    } cases[] = {{0, Vertical}, {1, Horizontal}, {-1, Vertical}};
    for (const auto& c : cases)
        EXPECT_EQ(OrientationAtIndex(c.index), c.orientation) << c.index;
}

} // namespace
