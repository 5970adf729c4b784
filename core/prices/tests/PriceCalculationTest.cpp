/*
 * Tests the rounding helper RoundValue, the single-part price CalcUnitPrice and the parts-list sum
 * CalcUnitsTotal. RoundValue is checked twice: against a table of values near rounding boundaries,
 * and for bit-exact agreement with a pow-based reference over decimal counts -3 to 25. The price
 * cases share one discount table from MakeDiscounts and vary the level, flags, tax and currency
 * settings. Each case checks the returned price, the net and gross outputs, and whether an
 * internal error message was shown. The CalcUnitsTotal tests check rounding of the sum, the
 * group-sum rows appended per part, and flags that give no base price.
 */
#include "core/prices/PriceCalculation.h"

#include "core/prices/DiscountSettings.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One rounding input, its decimal count and the value RoundValue must return.
struct RoundCase {
    double x;
    int decimals;
    double expected;
};

TEST(RoundValue, HalfAwayFromZeroWithOneExtraDigit)
{
    // Only one digit past the target is looked at before rounding half away from zero. For example
    // 19.994999 at 2 decimals gives 19994.999 + 5 = 19999.999, then 1999.9999 after dividing by
    // ten, truncated to 1999, so 19.99.
    const RoundCase cases[] = {
        {1.005, 2, 1.00},   // held as 1.00499...
        {2.345, 2, 2.35},   {-2.345, 2, -2.35}, {-0.005, 2, -0.01}, {0.0049, 2, 0.00},
        {0.125, 2, 0.13},   {2.675, 2, 2.68},   {1.015, 2, 1.01},   {4.975, 2, 4.98},
        {1234567.885, 2, 1234567.89},           {2.5, 0, 3.0},      {-2.5, 0, -3.0},
        {0.0005, 3, 0.001}, {19.994999, 2, 19.99}, {1e12 + 0.125, 2, 1e12 + 0.13},
    };
    // The streamed input and decimal count name the failing case.
    for (const RoundCase& c : cases)
        EXPECT_DOUBLE_EQ(c.expected, RoundValue(c.x, c.decimals)) << c.x << " " << c.decimals;
}

// EXPECT_EQ demands bit-identical doubles, so any change to RoundValue's order of multiplications
// and divisions that moves a last bit fails here.
TEST(RoundValue, EveryDecimalCountRoundsExactlyAsWithPowersFromPow)
{
    for (const double x : {0.0, 1.005, -2.345, 0.125, 19.994999, 1234567.885, 3.0e-7, -7.77e15}) {
        // Negative counts round to tens and above. For example 1234567.885 at n = -1 gives
        // 1234572.885, then 123457.2885 after dividing by ten, truncated to 123457, divided by 0.1
        // gives 1234570.
        for (int n = -3; n <= 25; ++n) {
            double expected = x * std::pow(10.0, n + 1);
            // A sign-dependent 5 followed by trunc, which cuts toward zero, is what makes halves
            // go away from zero.
            expected += x >= 0 ? 5.0 : -5.0;
            expected /= 10.0;
            expected = std::trunc(expected) / std::pow(10.0, n);
            EXPECT_EQ(expected, RoundValue(x, n)) << x << " " << n;
        }
    }
}

// The table of one manufacturer's discount groups used by every price case.
CDiscountSettings MakeDiscounts(double tax, int notEur, double eurFactor)
{
    // As the price cases bear out, each row holds a purchase factor after the leading 1, then a
    // factor and its basis for each of levels 1 to 3, where basis 1 is the list price and basis 2
    // the purchase price. The default row prices any producer and group pair without an entry.
    CDiscountSettings discounts;
    discounts.Tax = tax;
    discounts.NotEUR = notEur;
    discounts.EURfactor = eurFactor;
    discounts.DefaultEntry = {"", "", 1, 0.8, 1.1, 2, 1.2, 1, 1.3, 2};
    // The producer is written "Havek" here but "HAVEK" on the unit, so entries are matched
    // ignoring case.
    discounts.Entries.push_back({"Havek", "A", 1, 0.6, 1.3, 2, 1.4, 1, 1.5, 2});
    discounts.Entries.push_back({"Havek", "T", 1, 0.333, 1.2, 3, 1.2, 3, 1.2, 0});
    // "0" and "00" have equal factors, so the cases only tell the currency rule apart: "0" is
    // never converted, while "00" is.
    discounts.Entries.push_back({"Havek", "0", 1, 0.5, 2.0, 1, 2.0, 1, 2.0, 1});
    discounts.Entries.push_back({"Havek", "00", 1, 0.5, 2.0, 1, 2.0, 1, 2.0, 1});
    return discounts;
}

struct PriceCase {
    const char* name;
    double listPrice;
    const char* group;
    // Flag bits as the table uses them: 1 list, 2 purchase, 4 selling at the level, 8 VAT on the
    // result. With 1 and 2 together the list price wins.
    int flags;
    int level;
    double tax;
    int notEur;
    double eurFactor;
    // The price passed in. With no base flag it is the base that gets rounded or taxed, and in the
    // error cases it comes back unchanged.
    double incoming;
    double price;
    double net;
    double gross;
    bool internalError;
};

const PriceCase kPriceCases[] = {
    // name                   list    group flags lvl tax  notEur eur  in    price  net    gross  error
    {"List", 10.0, "A", 1, 1, 19.0, 0, 1.0, 0.0, 10.00, 10.00, 11.90, false},
    {"Purchase", 10.0, "A", 2, 1, 19.0, 0, 1.0, 0.0, 6.00, 6.00, 7.14, false},
    {"Selling1OnPurchase", 10.0, "A", 4, 1, 19.0, 0, 1.0, 0.0, 7.80, 7.80, 9.28, false},
    {"Selling2OnList", 10.0, "A", 4, 2, 19.0, 0, 1.0, 0.0, 14.00, 14.00, 16.66, false},
    {"Selling3OnPurchase", 10.0, "A", 4, 3, 19.0, 0, 1.0, 0.0, 9.00, 9.00, 10.71, false},
    {"ListWithVat", 10.0, "A", 9, 1, 19.0, 0, 1.0, 0.0, 11.90, 10.00, 11.90, false},
    {"SellingWithVatRoundsOnce", 9.99, "A", 12, 2, 19.0, 0, 1.0, 0.0, 16.64, 13.99, 16.64, false},
    {"ListAndPurchaseGiveList", 10.0, "A", 3, 1, 19.0, 0, 1.0, 0.0, 10.00, 10.00, 11.90, false},
    {"NoFlagsRoundIncoming", 10.0, "A", 0, 1, 19.0, 0, 1.0, 3.456, 3.46, 3.46, 4.11, false},
    {"VatAloneOnIncoming", 10.0, "A", 8, 1, 19.0, 0, 1.0, 10.0, 11.90, 10.00, 11.90, false},
    // Net and gross are rounded from the unrounded base price 0.333.
    {"GrossFromUnroundedPrice", 1.0, "T", 2, 1, 19.0, 0, 1.0, 0.0, 0.33, 0.33, 0.40, false},
    {"Level1Basis3IsPurchase", 10.0, "T", 4, 1, 19.0, 0, 1.0, 0.0, 4.00, 4.00, 4.76, false},
    {"Level2Basis3IsAnError", 10.0, "T", 4, 2, 19.0, 0, 1.0, 5.0, 5.00, 5.00, 5.95, true},
    {"Level3Basis0IsAnError", 10.0, "T", 4, 3, 19.0, 0, 1.0, 5.0, 5.00, 5.00, 5.95, true},
    {"Level0IsAnError", 10.0, "A", 4, 0, 19.0, 0, 1.0, 1.0, 1.00, 1.00, 1.19, true},
    {"Level4IsAnError", 10.0, "A", 4, 4, 19.0, 0, 1.0, 1.0, 1.00, 1.00, 1.19, true},
    {"ConvertedList", 10.0, "A", 1, 1, 19.0, 1, 2.0, 0.0, 20.00, 20.00, 23.80, false},
    {"ConvertedPurchase", 10.0, "A", 2, 1, 19.0, 1, 1.5, 0.0, 9.00, 9.00, 10.71, false},
    {"ConvertedSelling", 10.0, "A", 4, 1, 19.0, 1, 2.0, 0.0, 15.60, 15.60, 18.56, false},
    {"GroupZeroNotConverted", 10.0, "0", 1, 1, 19.0, 1, 2.0, 0.0, 10.00, 10.00, 11.90, false},
    {"GroupZeroZeroConverted", 10.0, "00", 1, 1, 19.0, 1, 2.0, 0.0, 20.00, 20.00, 23.80, false},
    {"NotEurTwoIsOff", 10.0, "A", 1, 1, 19.0, 2, 2.0, 0.0, 10.00, 10.00, 11.90, false},
    {"TaxZero", 10.0, "A", 9, 1, 0.0, 0, 1.0, 0.0, 10.00, 10.00, 10.00, false},
    // A pair without an entry is priced with the factors of a new group.
    {"UnknownPairPurchase", 10.0, "Z", 2, 1, 19.0, 0, 1.0, 0.0, 8.00, 8.00, 9.52, false},
    {"UnknownPairSelling", 10.0, "Z", 4, 2, 19.0, 0, 1.0, 0.0, 12.00, 12.00, 14.28, false},
    {"ListAtRoundingBoundary", 1.005, "A", 1, 1, 19.0, 0, 1.0, 0.0, 1.00, 1.00, 1.20, false},
    {"ListAboveRoundingBoundary", 2.345, "A", 1, 1, 19.0, 0, 1.0, 0.0, 2.35, 2.35, 2.79, false},
    {"NegativeListPrice", -2.345, "A", 1, 1, 19.0, 0, 1.0, 0.0, -2.35, -2.35, -2.79, false},
};

class PriceCases : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceCases, PriceNetAndGross)
{
    const PriceCase& c = GetParam();
    const CDiscountSettings discounts = MakeDiscounts(c.tax, c.notEur, c.eurFactor);
    UnitData unit;
    unit.Producer = "HAVEK";
    unit.DiscountGroup = c.group;
    unit.ListPrice = c.listPrice;
    // Records the messages shown while it lives; they are read back through Shown().
    platform::ScriptedMessages messages;

    double price = c.incoming;
    // Preset to -1 so that an output left unwritten fails the comparison.
    double net = -1.0;
    double gross = -1.0;
    // The return value is 1 even in the cases that report an internal error.
    EXPECT_EQ(1, CalcUnitPrice(discounts, c.level, unit, c.flags, price, &net, &gross));
    EXPECT_DOUBLE_EQ(c.price, price);
    EXPECT_DOUBLE_EQ(c.net, net);
    EXPECT_DOUBLE_EQ(c.gross, gross);
    // ASSERT stops the test before index 0 is read from an empty list.
    ASSERT_EQ(c.internalError ? 1u : 0u, messages.Shown().size());
    if (c.internalError) {
        // Only the prefix is pinned; the line number that follows may change with edits to
        // PriceCalculation.cpp.
        EXPECT_EQ(0u, messages.Shown()[0].text.find("Programmfehler: Datei:PriceCalculation.cpp, Zeile:"));
    }

    // The overload without net and gross outputs must give the same price.
    double withoutOuts = c.incoming;
    CalcUnitPrice(discounts, c.level, unit, c.flags, withoutOuts);
    EXPECT_DOUBLE_EQ(c.price, withoutOuts);
}

// Test names come from the case names, which therefore must stay unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Table, PriceCases, ::testing::ValuesIn(kPriceCases),
                         [](const auto& info) { return std::string(info.param.name); });

UnitData Part(const char* producer, const char* group, double listPrice, double amount)
{
    UnitData unit;
    unit.Producer = producer;
    unit.DiscountGroup = group;
    unit.ListPrice = listPrice;
    unit.Amount = amount;
    return unit;
}

TEST(CalcUnitsTotal, SumsPartsAndRoundsOnce)
{
    const CDiscountSettings discounts = MakeDiscounts(19.0, 0, 1.0);
    // Each part adds 4.975; rounding each would give 9.96.
    const UnitDataArray units{Part("Havek", "A", 1.99, 2.5), Part("Havek", "A", 1.99, 2.5)};
    // Preset to -1 so the test catches a total that is never written.
    double total = -1.0;
    // The last argument scales only the appended group sums, as the next test shows; the total
    // itself is not scaled.
    EXPECT_EQ(0, CalcUnitsTotal(discounts, 1, units, 1, total, nullptr, 1.0));
    EXPECT_DOUBLE_EQ(9.95, total);

    // A single part of 4.975 rounds up to 4.98.
    EXPECT_EQ(0, CalcUnitsTotal(discounts, 1, {Part("Havek", "A", 1.99, 2.5)}, 1, total, nullptr, 1.0));
    EXPECT_DOUBLE_EQ(4.98, total);
}

TEST(CalcUnitsTotal, AppendsOneGroupSumPerPart)
{
    const CDiscountSettings discounts = MakeDiscounts(19.0, 0, 1.0);
    const UnitDataArray units{Part("Havek", "A", 1.99, 2.5), Part("Silvard", "S1", 10.0, 1.0)};
    // Starts with one row so the test shows rows are appended after it, not written over it.
    std::vector<PriceGroupSum> sums(1);
    double total = 0.0;
    // Group sums are the part's line total times the final factor 2.0: net 2.79 × 2.5 × 2 = 13.95,
    // gross 3.32 × 2.5 × 2 = 16.60, where 3.32 comes from 2.786 × 1.19 = 3.315.
    EXPECT_EQ(0, CalcUnitsTotal(discounts, 2, units, 4, total, &sums, 2.0));
    // Part 1: 1.4 * 1.99 = 2.786 -> 2.79 (gross 3.32); part 2, unknown pair: 1.2 * 10 = 12.00 (gross 14.28).
    EXPECT_DOUBLE_EQ(RoundValue(2.79 * 2.5 + 12.0, 2), total);
    ASSERT_EQ(3u, sums.size());
    EXPECT_EQ("A", sums[1].PriceGroup);
    EXPECT_EQ("Havek", sums[1].Producer);
    EXPECT_DOUBLE_EQ(13.95, sums[1].NetSum);
    EXPECT_DOUBLE_EQ(16.60, sums[1].GrossSum);
    // ShownSum and PageNumber stay 0 here; MergePriceGroupSums later sets ShownSum.
    EXPECT_EQ(0.0, sums[1].ShownSum);
    EXPECT_EQ(0, sums[1].PageNumber);
    EXPECT_EQ("S1", sums[2].PriceGroup);
    EXPECT_EQ("Silvard", sums[2].Producer);
    EXPECT_DOUBLE_EQ(24.00, sums[2].NetSum);
    EXPECT_DOUBLE_EQ(28.56, sums[2].GrossSum);
}

TEST(CalcUnitsTotal, FlagsWithoutABasePriceGiveZero)
{
    const CDiscountSettings discounts = MakeDiscounts(19.0, 0, 1.0);
    std::vector<PriceGroupSum> sums;
    double total = -1.0;
    // Flag 8 alone gives no base price, so the part prices at 0 but still adds one zero row.
    EXPECT_EQ(0, CalcUnitsTotal(discounts, 1, {Part("Havek", "A", 10.0, 3.0)}, 8, total, &sums, 1.0));
    EXPECT_EQ(0.0, total);
    ASSERT_EQ(1u, sums.size());
    EXPECT_EQ(0.0, sums[0].NetSum);
    EXPECT_EQ(0.0, sums[0].GrossSum);

    // An empty parts list sets the total to 0 and appends no row.
    EXPECT_EQ(0, CalcUnitsTotal(discounts, 1, {}, 1, total, &sums, 1.0));
    EXPECT_EQ(0.0, total);
    EXPECT_EQ(1u, sums.size());
}

} // namespace
