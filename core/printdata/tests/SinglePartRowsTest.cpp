/*
 * Tests the part rows that CreatePrintDataUnits builds: each part of a priced position becomes its
 * own row, while titles and title sums keep the structure. The rows get their own numbers and name
 * their source position. Equal parts can be merged between titles, and export rows and one price
 * group sum per part are filled alongside. Other tests check which price a flag selects, that part
 * totals stay unrounded, and that a position with errors or unreadable bytes stops the build with
 * one message.
 */
#include "core/printdata/MergePriceGroupSums.h"
#include "core/printdata/tests/PrintDataFixture.h"

#include <string>

using namespace testpositions;

namespace {

class SinglePartRows : public PrintDataFixture {
protected:
    // Renumbers first, so positions carry the numbers that rows copy into SourcePosNr; returns the
    // builder's result, 1 when built and 0 when refused.
    int BuildPartRows(int priceFlags, bool merge, bool withoutTitles, bool compareSources = false)
    {
        Renumber();
        return builder.CreatePrintDataUnits(rows, priceFlags, total, merge, withoutTitles, &exportRows, &sums,
                                            compareSources);
    }

    // 0 title "1"; 1 combination "1.1", 2 x (K1 + 2 x K2); 2 free position without parts "1.2";
    // 3 orderable free position "1.3", 2 x F1; 4 text line; 5 title sum; 6 catalogue part "2", 1 x K1.
    void AddProject()
    {
        Add(Title("Verteilung"));
        Add(Catalogue(PositionKind::Kombination, 2.0,
                      {Part("Hersteller", "K1", "RG1", 10.0, 1.0), Part("Hersteller", "K2", "RG1", 4.0, 2.0)}));
        Add(FreePosition(10.0, 3.0));
        Add(OrderableFreePosition(7.0, 2.0));
        Add(TextLine("Hinweis"));
        // Range from the title at 0 to the text line at 4, the position before the sum.
        Add(TitleSum(0, 4));
        Add(Catalogue(PositionKind::CatalogPart, 1.0, {Part("Hersteller", "K1", "RG1", 10.0, 1.0)}));
    }
};

TEST_F(SinglePartRows, TitlesStructureTheParts)
{
    AddProject();

    // Price flag 1 shows list prices here: K1 10.00, K2 4.00, F1 7.00.
    EXPECT_EQ(BuildPartRows(1, false, false), 1);

    // Title, its three parts, the title sum, then the last position's part after the closed level.
    ASSERT_EQ(rows.size(), 6u);
    // Parts get their own numbers under the title, while sources keep position numbers: K1 and K2
    // both come from 1.1, and the partless free position 1.2 and the text line give no row.
    const std::vector<std::string> numbers = {"1", "1.1", "1.2", "1.3", "", "2"};
    // A part's amount is the position amount times the part amount: K2 is 2 x 2 = 4.
    const std::vector<std::string> amounts = {"", "2", "4", "2", "", "1"};
    const std::vector<std::string> unitPrices = {"", "10.00", "4.00", "7.00", "", "10.00"};
    // 2 x 10 = 20, 4 x 4 = 16 and 2 x 7 = 14; the title sum adds them to 50.
    const std::vector<std::string> totals = {"", "20.00", "16.00", "14.00", "50.00", "10.00"};
    const std::vector<std::string> sources = {"", "1.1", "1.1", "1.3", "", "2"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].NumberText, numbers[i]) << i;
        EXPECT_EQ(rows[i].AmountText, amounts[i]) << i;
        EXPECT_EQ(rows[i].UnitPriceText, unitPrices[i]) << i;
        EXPECT_EQ(rows[i].TotalText, totals[i]) << i;
        EXPECT_EQ(rows[i].SourcePosNr, sources[i]) << i;
    }
    EXPECT_EQ(rows[0].PlugInTyp, 2);
    EXPECT_EQ(rows[4].PlugInPositionID, 2);
    const PrintRow& part = rows[1];
    EXPECT_EQ(part.StatusClass, 0);
    EXPECT_EQ(part.PlugInTyp, 0);
    EXPECT_EQ(part.PlugInNr, 0);
    EXPECT_EQ(part.PlugInPositionID, 500);
    EXPECT_EQ(part.UnitText, "Stk.");
    EXPECT_EQ(part.DescriptionText, "Teil K1");
    EXPECT_EQ(part.Producer, "Hersteller");
    EXPECT_EQ(part.ArticleNr, "K1");
    EXPECT_EQ(part.EAN, "400K1");
    EXPECT_EQ(part.DiscountGroup, "RG1");
    // 50 inside the title plus 10 from the last K1; the title sum row doesn't add to the total
    // again.
    EXPECT_DOUBLE_EQ(total, 60.0);
}

TEST_F(SinglePartRows, WithoutTitlesOnlyPartsAreCounted)
{
    AddProject();

    // Without titles the title and sum rows are dropped and parts are numbered 1 to 4 straight
    // through.
    EXPECT_EQ(BuildPartRows(1, false, true), 1);

    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].NumberText, "1");
    EXPECT_EQ(rows[3].NumberText, "4");
    EXPECT_EQ(rows[3].SourcePosNr, "2");
    // Dropping the title rows leaves the total at 60.
    EXPECT_DOUBLE_EQ(total, 60.0);
}

TEST_F(SinglePartRows, MergingAddsEqualPartsBetweenTitles)
{
    AddProject();
    Add(Catalogue(PositionKind::CatalogPart, 3.0, {Part("Hersteller", "K1", "RG1", 10.0, 1.0)}));

    // With merging, the added 3 x K1 joins the 1 x K1 at position 2, because no title lies between
    // them.
    EXPECT_EQ(BuildPartRows(1, true, false), 1);

    // The two K1 after the title sum merge into the first of them; those inside the title stay apart.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[5].ArticleNr, "K1");
    // 1 + 3 = 4 pieces at 10.00 give 40.00, under the first position's source number.
    EXPECT_EQ(rows[5].AmountText, "4");
    EXPECT_EQ(rows[5].SourcePosNr, "2");
    EXPECT_EQ(rows[5].TotalText, "40.00");
}

TEST_F(SinglePartRows, SourceNumbersKeepMergedPartsApartWhenCompared)
{
    Add(Catalogue(PositionKind::CatalogPart, 1.0, {Part("Hersteller", "K1", "RG1", 10.0, 1.0)}));
    Add(Catalogue(PositionKind::CatalogPart, 2.0, {Part("Hersteller", "K1", "RG1", 10.0, 1.0)}));

    // Without comparing sources the two K1 merge: 1 + 2 = 3.
    EXPECT_EQ(BuildPartRows(1, true, false, false), 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].AmountText, "3");

    // With sources compared, the differing numbers 1 and 2 keep the rows apart; the rebuild leaves
    // two rows, not three.
    EXPECT_EQ(BuildPartRows(1, true, false, true), 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].SourcePosNr, "1");
    EXPECT_EQ(rows[1].SourcePosNr, "2");
}

TEST_F(SinglePartRows, TitleSumAddsThePartsTotalsOfItsRange)
{
    Add(Title("A"));
    Add(Catalogue(PositionKind::Kombination, 1.0, {Part("Hersteller", "K1", "RG1", 2.5, 1.0)}));
    Add(OrderableFreePosition(1.25, 2.0));
    Add(TitleSum(0, 2));

    // Flag 2 selects purchase prices: K1 is 2.5 x 0.5, F1's group "0" keeps the list price.
    EXPECT_EQ(BuildPartRows(2, false, false), 1);

    ASSERT_EQ(rows.size(), 4u);
    // Purchase prices: 1.25 (rounded from 1.25) and 1.25 x 2.
    EXPECT_EQ(rows[3].TotalText, "3.75");
    // Every part lies inside the title, so the total equals the title sum.
    EXPECT_DOUBLE_EQ(total, 3.75);
}

// A part's total is not rounded: 2.5 x 1.99 adds 4.975 to the project total. Its text rounds the value held,
// 4.97499..., as "%.2f" does.
TEST_F(SinglePartRows, PartTotalsAreNotRounded)
{
    UnitData part = Part("Hersteller", "K1", "RG1", 1.99, 2.5);
    // One amount decimal lets the amount text show 2.5.
    part.AmountDecimals = 1;
    Position position = Catalogue(PositionKind::CatalogPart, 1.0, {part});
    Add(position);
    // Twice the same position, so the total shows two unrounded part totals added.
    Add(position);

    EXPECT_EQ(BuildPartRows(1, false, false), 1);

    EXPECT_EQ(rows[0].AmountText, "2.5");
    EXPECT_EQ(rows[0].UnitPriceText, "1.99");
    EXPECT_EQ(rows[0].TotalText, "4.97");
    EXPECT_DOUBLE_EQ(total, 2 * (2.5 * 1.99));
    // One export row per part row, each with the unrounded total.
    ASSERT_EQ(exportRows.size(), 2u);
    EXPECT_DOUBLE_EQ(exportRows[0].Total, 2.5 * 1.99);
}

TEST_F(SinglePartRows, ExportRowsOfParts)
{
    AddProject();

    // Flag 4 gives the selling price: K1 is 10 x 0.5 x 1.6 = 8.
    BuildPartRows(4, false, false);

    ASSERT_EQ(exportRows.size(), 6u);
    const ExportRow& part = exportRows[1];
    EXPECT_EQ(part.Type, 1);
    EXPECT_EQ(part.Quantity, 2.0);
    EXPECT_DOUBLE_EQ(part.UnitPrice, 8.0);
    EXPECT_DOUBLE_EQ(part.Total, 16.0);
    EXPECT_EQ(part.UnitText, "Stk.");
    // Producer and article, description and "EAN " plus the EAN each take a line.
    EXPECT_EQ(part.Text, "Hersteller K1\nTeil K1\nEAN 400K1");
    EXPECT_EQ(part.LevelNumbers, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(part.PositionNumber, 1);
    // Title rows export as type 2 and title sums as type 0, parts as type 1.
    EXPECT_EQ(exportRows[0].Type, 2);
    EXPECT_EQ(exportRows[4].Type, 0);
}

TEST_F(SinglePartRows, NoPriceShown)
{
    AddProject();

    // Neither flag 0 nor 8 fills any price text or export price.
    for (int mode : {0, 8}) {
        BuildPartRows(mode, false, false);
        for (const PrintRow& row : rows)
            EXPECT_EQ(row.UnitPriceText + row.TotalText, "") << mode;
        for (const ExportRow& row : exportRows)
            EXPECT_EQ(row.UnitPrice + row.Total, 0.0) << mode;
        // Cleared so the second mode checks only its own export rows.
        exportRows.clear();
    }
}

TEST_F(SinglePartRows, DiscountGroupSumsOfAllPartsMergedAndSorted)
{
    AddProject();
    Add(Catalogue(PositionKind::CatalogPart, 1.0, {Part("HERSTELLER", "Z", "rg1", 1.0, 1.0)}));

    // Purchase prices, one sum per part before merging: K2 is 4 x 4 x 0.5 = 8.
    BuildPartRows(2, false, false);

    // One sum per part: K1, K2, F1, K1, Z.
    ASSERT_EQ(sums.size(), 5u);
    EXPECT_DOUBLE_EQ(sums[1].NetSum, 8.0);
    // Z's upper-case producer and lower-case group still fall under RG1 at factor 0.5, and the
    // sums come out sorted by group.
    MergePriceGroupSums(sums, true);
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0].PriceGroup, "0");
    // F1 keeps its list price in group "0": 2 x 7 = 14.
    EXPECT_DOUBLE_EQ(sums[0].NetSum, 14.0);
    EXPECT_EQ(sums[1].PriceGroup, "RG1");
    // K1 2 x 10 x 0.5 = 10, K2 8, the last K1 10 x 0.5 = 5, and Z 1 x 0.5 = 0.5.
    EXPECT_DOUBLE_EQ(sums[1].NetSum, 10.0 + 8.0 + 5.0 + 0.5);
    EXPECT_DOUBLE_EQ(sums[1].ShownSum, sums[1].GrossSum);
}

TEST_F(SinglePartRows, ProjectWithErrorsIsRefused)
{
    Add(Catalogue(PositionKind::CatalogPart, 1.0, {Part("Hersteller", "K1", "RG1", 10.0, 1.0)}));
    Add(Title("T"));
    Position broken = Catalogue(PositionKind::CatalogPart, 1.0, {Part("Hersteller", "K2", "RG1", 1.0, 1.0)});
    broken.Status = PositionStatus::Error;
    Add(broken);
    Add(Catalogue(PositionKind::CatalogPart, 1.0, {Part("Hersteller", "K3", "RG1", 1.0, 1.0)}));

    // A position with error status refuses the build with 0; rows stop before it, so K3 never
    // appears.
    EXPECT_EQ(BuildPartRows(1, false, false), 0);

    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ArticleNr, "K1");
    EXPECT_EQ(rows[1].DescriptionText, "T");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Projekt enth\xE4lt Fehler und kann somit keine Einzelteile anzeigen");
}

TEST_F(SinglePartRows, UnreadablePositionStopsTheBuild)
{
    Add(Catalogue(PositionKind::CatalogPart, 1.0, {Part("Hersteller", "K1", "RG1", 10.0, 1.0)}));
    Add(Title("T"));
    CSharedBytes damaged;
    const unsigned char bytes[] = {1, 0, 0, 0, 1, 0, 0, 0};
    damaged.CopyFrom(bytes, sizeof bytes);
    // Bytes that don't read as a position, appended directly without Blob.
    project.AppendPosition(damaged);

    // Null export and sum pointers are allowed; the build returns 0 and keeps the two rows made
    // before the damaged entry.
    EXPECT_EQ(builder.CreatePrintDataUnits(rows, 1, total, false, false, nullptr, nullptr, false), 0);

    EXPECT_EQ(rows.size(), 2u);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text.rfind("Programmfehler: Datei:PlavoraExeDoc", 0), 0u);
}

TEST_F(SinglePartRows, PartsOfAPositionWithoutAmountAreNotMultiplied)
{
    Position position = Catalogue(PositionKind::CatalogPart, 5.0, {Part("Hersteller", "K1", "RG1", 1.0, 2.0)});
    // Only the parts-list flag, without AmountAndPrice, so the part amount 2 isn't multiplied by
    // the position amount 5.
    position.Flags = PositionFlags::PartsList;
    Add(position);

    BuildPartRows(1, false, false);

    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].AmountText, "2");
}

} // namespace
