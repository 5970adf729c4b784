/*
 * Runs all eight combinations of the three state bits through PositionStatusOf. The statuses 1, 4
 * and 2 are those that the bits 0, 0x1 and 0x2 map to: correct, incomplete and error.
 */
#include "plugins/combination/functions/KombinationStatus.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

TEST(KombinationStatus, ErrorWinsOverIncompleteAndChanged)
{
    struct Case {
        int stateBits;
        int status;
    };
    const Case cases[] = {
        {0x0, 1}, {0x1, 4}, {0x4, 4}, {0x5, 4}, {0x2, 2}, {0x3, 2}, {0x6, 2}, {0x7, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PositionStatusOf(c.stateBits), c.status) << c.stateBits;
}

} // namespace
