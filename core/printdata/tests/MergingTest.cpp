/*
 * Tests the two merging steps. AddSameUnits folds equal parts into the first of them, and
 * MergePriceGroupSums sorts price-group sums and merges equal group and producer pairs. Part
 * builds a part with a fixed key, so each test can change one field. The two text helpers turn
 * results into strings that compare as whole vectors.
 */
#include "core/printdata/AddSameUnits.h"
#include "core/printdata/MergePriceGroupSums.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

UnitData Part(const std::string& articleNr, double amount, const std::string& source = "")
{
    UnitData part;
    part.Producer = "Hersteller";
    part.ArticleNr = articleNr;
    part.Description = "Teil";
    part.DiscountGroup = "RG1";
    part.ListPrice = 1.5;
    part.Amount = amount;
    part.SourcePosNr = source;
    return part;
}

std::vector<std::string> ArticlesAndAmounts(const UnitDataArray& parts)
{
    std::vector<std::string> texts;
    for (const UnitData& part : parts)
        texts.push_back(part.ArticleNr + "=" + std::to_string(static_cast<int>(part.Amount)));
    return texts;
}

TEST(AddSameUnits, AddsLaterEqualPartsToTheFirst)
{
    // A appears three times: 2 + 3 + 1 gives 6 on the first A, and B keeps its place after it.
    UnitDataArray parts = {Part("A", 2), Part("B", 1), Part("A", 3), Part("A", 1)};

    AddSameUnits(parts, false);

    EXPECT_EQ(ArticlesAndAmounts(parts), (std::vector<std::string>{"A=6", "B=1"}));
}

TEST(AddSameUnits, EveryFieldOfTheKeyMatters)
{
    // Parts 1 to 4 each differ from part 0 in one compared field, by case or by a tiny price
    // difference. Part 5 differs only in EAN and unit.
    UnitDataArray parts(6, Part("A", 1));
    parts[1].Producer = "HERSTELLER";
    parts[2].Description = "teil";
    parts[3].DiscountGroup = "rg1";
    parts[4].ListPrice = 1.5000000001;
    parts[5].EAN = "other EAN";
    parts[5].UnitType = 3;

    AddSameUnits(parts, false);

    // The EAN and the unit are not compared: the last part joins the first.
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(parts[0].Amount, 2.0);
}

TEST(AddSameUnits, SourceNumbersOnlyWhenCompared)
{
    // The parts differ only in their source numbers.
    UnitDataArray parts = {Part("A", 1, "1"), Part("A", 2, "2")};
    UnitDataArray compared = parts;

    AddSameUnits(parts, false);
    AddSameUnits(compared, true);

    EXPECT_EQ(ArticlesAndAmounts(parts), (std::vector<std::string>{"A=3"}));
    EXPECT_EQ(ArticlesAndAmounts(compared), (std::vector<std::string>{"A=1", "A=2"}));
}

TEST(AddSameUnits, PartsOfAmountZeroDisappear)
{
    // A of 0 drops by itself, and C's 1 and -1 cancel to 0, so only B remains.
    UnitDataArray parts = {Part("A", 0), Part("B", 2), Part("C", 1), Part("C", -1)};

    AddSameUnits(parts, false);

    EXPECT_EQ(ArticlesAndAmounts(parts), (std::vector<std::string>{"B=2"}));
}

PriceGroupSum Sum(const std::string& group, const std::string& producer, double net, double gross)
{
    PriceGroupSum sum;
    sum.PriceGroup = group;
    sum.Producer = producer;
    sum.NetSum = net;
    sum.GrossSum = gross;
    return sum;
}

std::vector<std::string> GroupsAndProducers(const std::vector<PriceGroupSum>& sums)
{
    std::vector<std::string> texts;
    for (const PriceGroupSum& sum : sums)
        texts.push_back(sum.PriceGroup + "/" + sum.Producer);
    return texts;
}

TEST(MergePriceGroupSums, SortsByGroupIgnoringCase)
{
    // Case is ignored in sorting, so A and a keep their relative order, both before b.
    std::vector<PriceGroupSum> sums = {Sum("b", "P1", 1, 1), Sum("A", "P2", 1, 1), Sum("a", "P3", 1, 1)};

    MergePriceGroupSums(sums, false);

    EXPECT_EQ(GroupsAndProducers(sums), (std::vector<std::string>{"A/P2", "a/P3", "b/P1"}));
}

TEST(MergePriceGroupSums, EqualGroupsKeepTheOrderTheExchangesLeave)
{
    std::vector<PriceGroupSum> sums = {Sum("B", "P1", 1, 1), Sum("B", "P2", 1, 1), Sum("A", "P3", 1, 1)};

    MergePriceGroupSums(sums, false);

    // The exchange of the first and the last row puts P2 before P1.
    EXPECT_EQ(GroupsAndProducers(sums), (std::vector<std::string>{"A/P3", "B/P2", "B/P1"}));
}

TEST(MergePriceGroupSums, MergesPairsIgnoringCaseIntoTheFirst)
{
    // X/Hersteller and x/HERSTELLER merge: 10.5 + 0.25 gives 10.75 net and 12.5 + 0.3 gives 12.8
    // gross. The merged row keeps the first row's spelling.
    std::vector<PriceGroupSum> sums = {Sum("X", "Hersteller", 10.5, 12.5), Sum("Y", "Hersteller", 1, 2),
                                       Sum("x", "HERSTELLER", 0.25, 0.3), Sum("X", "Andere", 4, 5)};

    MergePriceGroupSums(sums, false);

    ASSERT_EQ(GroupsAndProducers(sums), (std::vector<std::string>{"X/Hersteller", "X/Andere", "Y/Hersteller"}));
    EXPECT_DOUBLE_EQ(sums[0].NetSum, 10.75);
    EXPECT_DOUBLE_EQ(sums[0].GrossSum, 12.8);
    // Without the VAT flag, ShownSum takes the net sum.
    EXPECT_DOUBLE_EQ(sums[0].ShownSum, 10.75);
}

TEST(MergePriceGroupSums, WithVatTheGrossSumIsShown)
{
    std::vector<PriceGroupSum> sums = {Sum("X", "P", 10, 11.9)};

    MergePriceGroupSums(sums, true);

    EXPECT_DOUBLE_EQ(sums[0].ShownSum, 11.9);
}

} // namespace
