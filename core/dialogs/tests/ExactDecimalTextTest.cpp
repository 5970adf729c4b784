/*
 * Tests that decimal texts keep the requested minimum and add digits only until they parse back to
 * the same double.
 */
#include "core/dialogs/ExactDecimalText.h"

#include "platform/Numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(ExactDecimalText, AtLeastTheAskedDecimals)
{
    EXPECT_EQ("19.00", ExactDecimalText(19.0, 2));
    EXPECT_EQ("1.0000", ExactDecimalText(1.0, 4));
    EXPECT_EQ("0.1000", ExactDecimalText(0.1, 4));
    EXPECT_EQ("0.00", ExactDecimalText(0.0, 2));
}

TEST(ExactDecimalText, MoreDecimalsWhenTheValueNeedsThem)
{
    EXPECT_EQ("1.95583", ExactDecimalText(1.95583, 4));
    // 7.125 needs three decimals, one more than the minimum of 2.
    EXPECT_EQ("7.125", ExactDecimalText(7.125, 2));
    EXPECT_EQ("-0.00001", ExactDecimalText(-0.00001, 2));
}

TEST(ExactDecimalText, EveryValueReadsBack)
{
    // Values such as 1/3 need many digits; the loop adds them until the text parses back.
    for (const double value : {1.0 / 3.0, 2.0 / 3.0, 0.1 + 0.2, 123456.789012345, 1e-9}) {
        EXPECT_EQ(value, platform::ParseDecimal(ExactDecimalText(value, 4))) << ExactDecimalText(value, 4);
    }
}

} // namespace
