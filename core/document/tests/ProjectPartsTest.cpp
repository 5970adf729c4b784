/*
 * Tests of collecting a project's parts. Two positions of amounts 2 and 3 both hold part 100 at
 * list price 10, and the first also holds part 200 of amount 0. Collection is checked for merging,
 * dropping and pricing. The document is checked to pass the result and a hide-prices flag to its
 * parts dialog.
 */
#include "core/document/PlavoraExeDoc.h"
#include "core/document/ProjectParts.h"
#include "core/document/tests/DocumentTestHost.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "core/stream/tests/SharedCopy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every part gets the same producer, discount group and unit type, so parts differ only by article
// number, amount and list price.
UnitData Part(const std::string& articleNr, double amount, double listPrice)
{
    UnitData part;
    part.Amount = amount;
    part.Producer = "Hersteller";
    part.ArticleNr = articleNr;
    part.Description = "Teil " + articleNr;
    part.ListPrice = listPrice;
    part.DiscountGroup = "A";
    part.UnitType = 1;
    return part;
}

CSharedBytes PositionWithParts(double amount, const UnitDataArray& parts)
{
    CPositionData position;
    position.SetHeader(1, 1, 1);
    DescriptionLineArray lines(1);
    lines[0].Text = "Kombination";
    position.SetData(0x01 | 0x80, 1, 1, 0.0, 2, amount, 0, 1, nullptr, lines, &parts, 0, "");
    CMemStream stream;
    position.WriteBlob(stream, nullptr);
    return SharedCopy(stream);
}

class ProjectPartsTest : public ::testing::Test {
protected:
    ProjectPartsTest()
    {
        discounts.Tax = 19.0;
        // One discount entry, for the producer and group that every part carries; the pricing
        // test's expected prices come from it.
        discounts.Entries.push_back({"Hersteller", "A", 1, 0.5, 1.3, 2, 1.4, 2, 1.5, 2});
        project.AppendPosition(PositionWithParts(2, {Part("100", 1, 10.0), Part("200", 0, 3.0)}));
        project.AppendPosition(PositionWithParts(3, {Part("100", 1, 10.0)}));
    }

    CDiscountSettings discounts;
    CProjectData project;
};

TEST_F(ProjectPartsTest, EqualPartsOfAllPositionsAreMergedTimesTheirPositionsAmount)
{
    UnitDataArray parts;
    ASSERT_TRUE(CollectProjectParts(project, discounts, 1, parts));
    ASSERT_EQ(parts.size(), 1u); // the part of amount 0 is dropped
    EXPECT_EQ(parts[0].ArticleNr, "100");
    // 1 × 2 + 1 × 3 = 5: each part's amount times its position's amount, summed as the equal parts
    // merge.
    EXPECT_DOUBLE_EQ(parts[0].Amount, 5.0);
    EXPECT_DOUBLE_EQ(parts[0].ListPrice, 10.0);
}

TEST_F(ProjectPartsTest, PartsArePricedInTheDisplayMode)
{
    // Mode 1 keeps the list price of 10; mode 9 adds the 19 % tax, 10 × 1.19 = 11.9; modes 2 and 4
    // give 5.0 and 6.5.
    const std::pair<int, double> cases[] = {{1, 10.0}, {2, 5.0}, {9, 11.9}, {4, 6.5}};
    for (auto [mode, price] : cases) {
        UnitDataArray parts;
        ASSERT_TRUE(CollectProjectParts(project, discounts, mode, parts));
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_DOUBLE_EQ(parts[0].ListPrice, price) << mode;
    }
}

TEST_F(ProjectPartsTest, DocumentShowsThePartsAndHidesPricesWhenNoneAreShown)
{
    TestDocumentHost host;
    host.discounts = discounts;
    CPlavoraExeDoc document(host);
    document.ProjectData() = project;
    // Modes 8 and 0 hide the prices and 12 shows them; the parts and their merged amount are the
    // same each time.
    for (auto [mode, hidden] : {std::pair{8, true}, std::pair{0, true}, std::pair{12, false}}) {
        document.SetPriceDisplayMode(mode);
        document.OnShowProjectParts();
        EXPECT_EQ(host.dialogs.partsHidePrices, hidden) << mode;
        ASSERT_EQ(host.dialogs.shownParts.size(), 1u);
        EXPECT_DOUBLE_EQ(host.dialogs.shownParts[0].Amount, 5.0);
    }
}

} // namespace
