/*
 * Tests of the form conversions. They cover the defaults of a new position, two-decimal display of
 * a stored one and number parsing with a comma or a point. They also check that OK always sets
 * Extra 1, that the typed-in number depends on its box and that the price hints follow
 * "bestellbar".
 */
#include "plugins/simple/freepos/FreiePositionForm.h"

#include <gtest/gtest.h>

namespace {

using namespace freepos;

TEST(FreiePositionForm, NewPositionIsOrderableWithQuantityOne)
{
    // With no preset number from the host the manual box stays unticked and every text field is
    // empty.
    const FreiePositionFields fields = FieldsForNewPosition(nullptr);
    EXPECT_EQ(fields.Quantity, "1.0");
    EXPECT_EQ(fields.Price, "0.00");
    EXPECT_TRUE(fields.Orderable);
    EXPECT_FALSE(fields.ManualNrFlag);
    EXPECT_EQ(fields.Unit + fields.ArticleNr + fields.Description + fields.ManualNr, "");

    // A preset from the host ticks the box and fills the number as given.
    const FreiePositionFields preset = FieldsForNewPosition("2.30");
    EXPECT_TRUE(preset.ManualNrFlag);
    EXPECT_EQ(preset.ManualNr, "2.30");
}

TEST(FreiePositionForm, StoredPositionShowsTwoDecimals)
{
    FreiePositionData record;
    record.Quantity = 2.5;
    // 1234.565 is expected to show as "1234.57", rounded to two decimals.
    record.Price = 1234.565;
    record.Unit = "Std.";
    record.Orderable = false;
    record.ManualNrFlag = 1;
    record.ManualNr = "A";
    const FreiePositionFields fields = FieldsOf(record);
    EXPECT_EQ(fields.Quantity, "2.50");
    EXPECT_EQ(fields.Price, "1234.57");
    EXPECT_EQ(fields.Unit, "Std.");
    EXPECT_FALSE(fields.Orderable);
    EXPECT_TRUE(fields.ManualNrFlag);
    EXPECT_EQ(fields.ManualNr, "A");
}

TEST(FreiePositionForm, NumbersTakeACommaOrAPoint)
{
    // The dialog refuses the texts that are no number; should one come here, it gives 0.
    const std::pair<const char*, double> cases[] = {
        {"12,50", 12.5}, {"12.50", 12.5}, {" 3", 3}, {"-4,5", -4.5}, {"abc", 0}, {"", 0}, {"1e2", 0}, {"inf", 0},
    };
    for (const auto& [text, expected] : cases) {
        FreiePositionFields fields;
        fields.Quantity = text;
        fields.Price = text;
        const FreiePositionData record = RecordOf(fields);
        EXPECT_EQ(record.Quantity, expected) << text;
        EXPECT_EQ(record.Price, expected) << text;
    }
}

TEST(FreiePositionForm, OkTakesTheFieldsWithExtraOne)
{
    FreiePositionFields fields;
    fields.Unit = "m";
    fields.ArticleNr = "NYM";
    fields.Description = "Leitung";
    fields.Orderable = true;
    fields.ManualNrFlag = false;
    // The number is typed while its box is unticked, so RecordOf must drop it.
    fields.ManualNr = "not ticked";
    FreiePositionData record = RecordOf(fields);
    EXPECT_EQ(record.Unit, "m");
    EXPECT_EQ(record.ArticleNr, "NYM");
    EXPECT_EQ(record.Description, "Leitung");
    EXPECT_EQ(record.Extra, 1);
    EXPECT_TRUE(record.Orderable);
    EXPECT_EQ(record.ManualNrFlag, 0);
    EXPECT_EQ(record.ManualNr, "");

    // Ticking the box afterwards keeps the same typed number.
    fields.ManualNrFlag = true;
    record = RecordOf(fields);
    EXPECT_EQ(record.ManualNrFlag, 1);
    EXPECT_EQ(record.ManualNr, "not ticked");
}

TEST(FreiePositionForm, PriceHintsFollowOrderable)
{
    // The ids must equal the string table's 4002 to 4005, since the dialog looks the texts up by
    // these numbers.
    EXPECT_EQ(PriceHintsFor(true).Beside, 4002);
    EXPECT_EQ(PriceHintsFor(true).Under, 4003);
    EXPECT_EQ(PriceHintsFor(false).Beside, 4004);
    EXPECT_EQ(PriceHintsFor(false).Under, 4005);
}

} // namespace
