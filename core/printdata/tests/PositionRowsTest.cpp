/*
 * Tests position mode of the print data builder against a fixture project. One parameterised suite
 * covers every position kind in every price display mode. Single tests cover rounding, brackets,
 * range sums, descriptions, units, decimals, export numbers, status, price-group sums and damaged
 * input. Each test adds positions, builds with BuildPositionRows and checks rows, exportRows,
 * sums, total and the shown messages.
 */
#include "core/printdata/tests/PrintDataFixture.h"

#include <string>

using namespace testpositions;

namespace {

// The texts and export values that depend on the price display mode, for the positions of KindsProject.
struct ModeCase {
    // The price display mode under test. The text fields hold what the rows should show in that
    // mode, and projectTotal holds the expected total.
    int mode;
    const char* combinationUnitPrice;
    const char* combinationTotal;
    const char* freeUnitPrice;
    const char* freeTotal;
    const char* orderableUnitPrice;
    const char* orderableTotal;
    const char* titleSum;
    double projectTotal;
};

class PositionKinds : public PrintDataFixture, public testing::WithParamInterface<ModeCase> {
protected:
    // 0 title "1", 1 combination "1.1" (2 x (10.00 + 2 x 4.00) list), 2 free position "1.2" (3 x 10.00),
    // 3 orderable free position "1.3" (2 x 7.00 list), 4 text line, 5 title sum over 0 to 4, 6 a title sum
    // without title, 7 complete device "2" in error status, 8 catalogue single part "3" (1 x 4.00 list).
    void SetUp() override
    {
        // Positions are added in the listed order, so the indexes that title sum ranges use are
        // these.
        Add(Title("Verteilung"));
        Add(Catalogue(PositionKind::Kombination, 2.0,
                      {Part("Hersteller", "K1", "RG1", 10.0, 1.0), Part("Hersteller", "K2", "RG1", 4.0, 2.0)}));
        Add(FreePosition(10.0, 3.0));
        Add(OrderableFreePosition(7.0, 2.0));
        Add(TextLine("Hinweis"));
        // Sums rows 0 to 4. In mode 1 that is 36 + 30 + 14 = 80 from the combination, the free
        // position and the orderable one.
        Add(TitleSum(0, 4));
        Add(TitleSumWithoutTitle());
        Position broken = Catalogue(PositionKind::CompleteDevice, 1.0, {Part("Hersteller", "G1", "RG1", 50.0, 1.0)});
        // Error status makes its prices show Fehler and keeps them out of the total and the
        // exports. So mode 1 totals 36 + 30 + 14 + 4 = 84 without the 50.
        broken.Status = PositionStatus::Error;
        Add(broken);
        Add(Catalogue(PositionKind::CatalogPart, 1.0, {Part("Hersteller", "E1", "RG1", 4.0, 1.0)}, "Einzelteil"));
    }
};

TEST_P(PositionKinds, EveryKindInEveryPriceDisplayMode)
{
    const ModeCase& c = GetParam();
    EXPECT_EQ(BuildPositionRows(c.mode), 1);
    ASSERT_EQ(rows.size(), 9u);
    ASSERT_EQ(exportRows.size(), 9u);
    EXPECT_NEAR(total, c.projectTotal, 1e-9);
    // No message is shown for any kind, the error-status position included.
    EXPECT_TRUE(messages.Shown().empty());

    const PrintRow& title = rows[0];
    EXPECT_EQ(title.NumberText, "1");
    EXPECT_EQ(title.AmountText + title.UnitText + title.UnitPriceText + title.TotalText, "");
    EXPECT_EQ(title.DescriptionText, "Verteilung");
    EXPECT_EQ(title.StatusClass, 0);

    const PrintRow& combination = rows[1];
    EXPECT_EQ(combination.NumberText, "1.1");
    EXPECT_EQ(combination.AmountText, "2");
    EXPECT_EQ(combination.UnitText, "Stk.");
    EXPECT_EQ(combination.UnitPriceText, c.combinationUnitPrice);
    EXPECT_EQ(combination.TotalText, c.combinationTotal);
    EXPECT_EQ(combination.StatusClass, 1);
    EXPECT_EQ(combination.Producer + combination.ArticleNr + combination.EAN + combination.DiscountGroup +
                  combination.SourcePosNr,
              "");

    const PrintRow& free = rows[2];
    EXPECT_EQ(free.NumberText, "1.2");
    EXPECT_EQ(free.AmountText, "3");
    EXPECT_EQ(free.UnitText, "");
    EXPECT_EQ(free.UnitPriceText, c.freeUnitPrice);
    EXPECT_EQ(free.TotalText, c.freeTotal);

    const PrintRow& orderable = rows[3];
    EXPECT_EQ(orderable.NumberText, "1.3");
    EXPECT_EQ(orderable.UnitPriceText, c.orderableUnitPrice);
    EXPECT_EQ(orderable.TotalText, c.orderableTotal);

    const PrintRow& textLine = rows[4];
    EXPECT_EQ(textLine.NumberText + textLine.AmountText + textLine.UnitPriceText + textLine.TotalText, "");
    EXPECT_EQ(textLine.DescriptionText, "Hinweis");

    const PrintRow& titleSum = rows[5];
    EXPECT_EQ(titleSum.NumberText + titleSum.AmountText + titleSum.UnitText + titleSum.UnitPriceText, "");
    EXPECT_EQ(titleSum.TotalText, c.titleSum);

    const PrintRow& lonelySum = rows[6];
    EXPECT_EQ(lonelySum.NumberText + lonelySum.TotalText, "");

    const PrintRow& broken = rows[7];
    EXPECT_EQ(broken.NumberText, "2");
    EXPECT_EQ(broken.UnitPriceText, "Fehler");
    EXPECT_EQ(broken.TotalText, "Fehler");
    EXPECT_EQ(broken.StatusClass, 2);

    EXPECT_EQ(rows[8].NumberText, "3");
    EXPECT_EQ(rows[8].DescriptionText, "Einzelteil");

    // Each triple holds PlugInTyp, PlugInNr and PlugInPositionID of the row at that index.
    const int keys[9][3] = {{2, 1, 1}, {1, 1, 1}, {3, 1, 1}, {3, 1, 1}, {4, 1, 1},
                            {2, 1, 2}, {2, 1, 2}, {1, 1, 2}, {1, 1, 3}};
    // Export types per row: 2 for the title, 1 for positions, 3 for the text line, and 0 (Other)
    // for both title sums.
    const int exportTypes[9] = {2, 1, 1, 1, 3, 0, 0, 1, 1};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].PlugInTyp, keys[i][0]) << i;
        EXPECT_EQ(rows[i].PlugInNr, keys[i][1]) << i;
        EXPECT_EQ(rows[i].PlugInPositionID, keys[i][2]) << i;
        EXPECT_EQ(rows[i].PageNumber, 0) << i;
        EXPECT_EQ(exportRows[i].Type, exportTypes[i]) << i;
        EXPECT_EQ(exportRows[i].Text, rows[i].DescriptionText) << i;
        EXPECT_EQ(exportRows[i].UnitText, rows[i].UnitText) << i;
    }
}

TEST_P(PositionKinds, ExportValuesFollowTheShownPrices)
{
    const ModeCase& c = GetParam();
    BuildPositionRows(c.mode);
    ASSERT_EQ(exportRows.size(), 9u);
    // The same condition as IsPriceShown: modes 0 and 8 show no price.
    const bool shown = c.mode != 0 && c.mode != 8;

    EXPECT_EQ(exportRows[1].Quantity, 2.0);
    EXPECT_EQ(exportRows[2].Quantity, 3.0);
    EXPECT_EQ(exportRows[0].Quantity + exportRows[4].Quantity + exportRows[5].Quantity, 0.0);
    EXPECT_EQ(exportRows[7].Quantity, 1.0);
    // The error-status device exports its amount but no price in every mode.
    EXPECT_EQ(exportRows[7].UnitPrice + exportRows[7].Total, 0.0);
    if (shown) {
        // std::stod of the expected two-decimal texts must equal the exported numbers exactly, so
        // exports carry the rounded values.
        EXPECT_EQ(exportRows[1].UnitPrice, std::stod(c.combinationUnitPrice));
        EXPECT_EQ(exportRows[1].Total, std::stod(c.combinationTotal));
        EXPECT_NEAR(exportRows[5].Total, std::stod(c.titleSum), 1e-9);
    } else {
        for (const ExportRow& row : exportRows)
            EXPECT_EQ(row.UnitPrice + row.Total, 0.0);
    }
}

// Unit prices are summed from the rounded part prices; with VAT each part price is rounded after VAT.
// Without a price the project total still counts the positions with their own price (the list leaves the
// total empty then): 3 x 10.00, with VAT alone 3 x 11.90.
const ModeCase modeCases[] = {
    {0, "", "", "", "", "", "", "", 30.0},
    {1, "18.00", "36.00", "10.00", "30.00", "7.00", "14.00", "80.00", 84.0},
    {2, "9.00", "18.00", "10.00", "30.00", "7.00", "14.00", "62.00", 64.0},
    {4, "14.40", "28.80", "10.00", "30.00", "7.00", "14.00", "72.80", 76.0},
    {8, "", "", "", "", "", "", "", 35.7},
    {9, "21.42", "42.84", "11.90", "35.70", "8.33", "16.66", "95.20", 99.96},
    {10, "10.71", "21.42", "11.90", "35.70", "8.33", "16.66", "73.78", 76.16},
    {12, "17.14", "34.28", "11.90", "35.70", "8.33", "16.66", "86.64", 90.45},
};

// Names each instance after its mode, such as Mode9.
INSTANTIATE_TEST_SUITE_P(Modes, PositionKinds, testing::ValuesIn(modeCases),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                             return "Mode" + std::to_string(info.param.mode);
                         });

using PositionRows = PrintDataFixture;

TEST_F(PositionRows, HalfCentHeldBelowRoundsDown)
{
    // Price 1.005 is held as a double just below 1.005, so it rounds to 1.00 and the total is 3 x
    // 1.00.
    Position position = FreePosition(1.005, 3.0);
    Add(position);

    BuildPositionRows(1);

    EXPECT_EQ(rows[0].UnitPriceText, "1.00");
    EXPECT_EQ(rows[0].TotalText, "3.00");
    EXPECT_DOUBLE_EQ(total, 3.0);
}

TEST_F(PositionRows, PositionOutsideTheTotalIsBracketedButCountsInRangeSums)
{
    Add(Title("T"));
    // Kept out of the total, it shows in brackets and still exports 12.50. The title sum over 0 to
    // 2 adds 12.50 + 2.00 = 14.50, while the project total counts only the 2.00.
    Position outside = FreePosition(12.5, 1.0);
    outside.Flags |= PositionFlags::NotInTotal;
    Add(outside);
    Add(FreePosition(2.0, 1.0));
    Add(TitleSum(0, 2));

    BuildPositionRows(1);

    EXPECT_EQ(rows[1].TotalText, "(12.50)");
    EXPECT_EQ(exportRows[1].Total, 12.5);
    EXPECT_EQ(rows[3].TotalText, "14.50");
    EXPECT_DOUBLE_EQ(total, 2.0);
}

TEST_F(PositionRows, RangeSumAddsNothingForASumKeptOutOfTheTotal)
{
    Add(FreePosition(1.0, 1.0));  // 0
    Add(FreePosition(1.0, 1.0));  // 1
    Add(FreePosition(2.0, 1.0));  // 2
    Add(FreePosition(3.0, 1.0));  // 3
    Position innerSum = TitleSum(2, 3);
    // Clearing the title bits leaves a plain range sum over 2 to 3. It shows 2 + 3 = 5, but as the
    // outer sum shows, its row total counts 0.
    innerSum.Flags &= ~(PositionFlags::Title | PositionFlags::TitleSum);
    Add(innerSum);               // 4: 5.00, not in the total
    Add(FreePosition(4.0, 1.0)); // 5
    Position outerSum = TitleSum(2, 5);
    outerSum.Flags = PositionFlags::SumRow | PositionFlags::RangeSum;
    Add(outerSum);               // 6: 2 + 3 + 0 + 4, added to the total

    BuildPositionRows(1);

    EXPECT_EQ(rows[4].TotalText, "5.00");
    EXPECT_EQ(rows[6].TotalText, "9.00");
    // The free positions give 1 + 1 + 2 + 3 + 4 = 11. The outer range sum, which lacks NotInTotal,
    // adds its 9.
    EXPECT_DOUBLE_EQ(total, 11.0 + 9.0);
}

TEST_F(PositionRows, SumRowWithoutRangeShowsItsOwnPrice)
{
    Position sum;
    sum.PlugInTyp = PlugInType::FreePosition;
    sum.Flags = PositionFlags::SumRow;
    sum.Price = 99.5;
    sum.PriceDecimals = 1;
    Add(sum);

    // In mode 4, a sum row without RangeSum shows its own price with its one decimal and adds it
    // to the total.
    BuildPositionRows(4);

    EXPECT_EQ(rows[0].TotalText, "99.5");
    EXPECT_EQ(rows[0].AmountText + rows[0].UnitPriceText, "");
    EXPECT_DOUBLE_EQ(total, 99.5);
}

TEST_F(PositionRows, SumRowInErrorStatusShowsFehler)
{
    Add(FreePosition(1.0, 1.0));
    // This error-status sum over row 0 shows Fehler and exports 0. The outer sum over 0 to 2 reads
    // its row total as 0, so only the 1.00 remains.
    Position sum = TitleSum(0, 0);
    sum.Flags = PositionFlags::SumRow | PositionFlags::RangeSum;
    sum.Status = PositionStatus::Error;
    Add(sum);
    Add(Title("T"));
    Position outer = TitleSum(0, 2);
    outer.Flags = PositionFlags::SumRow | PositionFlags::RangeSum | PositionFlags::NotInTotal;
    Add(outer);

    BuildPositionRows(1);

    EXPECT_EQ(rows[1].TotalText, "Fehler");
    EXPECT_EQ(exportRows[1].Total, 0.0);
    EXPECT_EQ(rows[3].TotalText, "1.00");
    EXPECT_DOUBLE_EQ(total, 1.0);
}

// Renumbering rebuilds every title sum, so only damaged or hand-made files hold such ranges: the positions
// at and after the sum itself, and indexes before the first, count 0.
TEST_F(PositionRows, RangeSumReadsOnlyPositionsBeforeItself)
{
    Add(FreePosition(1.0, 1.0));
    Add(FreePosition(2.0, 1.0));
    // Only indexes 0 and 1 exist before this sum, so a range from -5 to 1000000 shows 1 + 2 = 3.
    Position sum = TitleSum(-5, 1000000);
    sum.Flags = PositionFlags::SumRow | PositionFlags::RangeSum | PositionFlags::NotInTotal;
    Add(sum);
    Add(FreePosition(4.0, 1.0));
    // From 1 to the largest int, entries 1 to 3 hold 2, 0 for the sum kept out of the total, and
    // 4, which gives 6.
    Position huge = TitleSum(1, 0x7FFFFFFF);
    huge.Flags = PositionFlags::SumRow | PositionFlags::RangeSum | PositionFlags::NotInTotal;
    Add(huge);

    BuildPositionRows(1);

    EXPECT_EQ(rows[2].TotalText, "3.00");
    EXPECT_EQ(rows[4].TotalText, "6.00");
}

TEST_F(PositionRows, EmptyAndReversedRangesSumToZero)
{
    Add(FreePosition(1.0, 1.0));
    Add(FreePosition(2.0, 1.0));
    // A reversed range from 1 to 0 sums nothing and shows 0.00.
    Add(TitleSum(1, 0));

    BuildPositionRows(1);

    EXPECT_EQ(rows[2].TotalText, "0.00");
}

TEST_F(PositionRows, DescriptionLinesAndDetails)
{
    Position position = FreePosition(1.0, 1.0);
    // The four lines cover a first detail only, no detail, a second detail only, and both.
    position.Lines = {{"Rahmen", "wei\xDF", ""}, {"Einsatz", "", ""}, {"Taster", "", "UP"}, {"Dose", "A", "B"}};
    Add(position);

    BuildPositionRows(1);

    EXPECT_EQ(rows[0].DescriptionText, "Rahmen (wei\xDF)#BR#Einsatz#BR#Taster (UP)#BR#Dose (A|B)");
    EXPECT_EQ(exportRows[0].Text, rows[0].DescriptionText);
}

TEST_F(PositionRows, UnitTexts)
{
    Position asText = FreePosition(1.0, 1.0);
    asText.Flags |= PositionFlags::UnitAsText;
    asText.UnitText = "lfm";
    Add(asText);
    Position metres = FreePosition(1.0, 1.0);
    metres.UnitType = UnitCode::Metre;
    Add(metres);
    Position unknown = FreePosition(1.0, 1.0);
    // Without UnitAsText the unit code's name is shown; the test expects an empty text for code 6.
    unknown.UnitType = 6;
    Add(unknown);
    // A title's UnitType is its level, so level 2 must not show as a unit.
    Add(Title("Ebene 2", 2));

    BuildPositionRows(1);

    EXPECT_EQ(rows[0].UnitText, "lfm");
    EXPECT_EQ(rows[1].UnitText, "m");
    EXPECT_EQ(rows[2].UnitText, "");
    EXPECT_EQ(rows[3].UnitText, "");
}

TEST_F(PositionRows, DecimalsOfAmountAndPrice)
{
    // The row total is 2.5 x 1.25 = 3.125. That is exact in binary, so it rounds up to 3.13,
    // unlike the half cent held below in HalfCentHeldBelowRoundsDown.
    Position position = FreePosition(2.5, 1.25);
    position.AmountDecimals = 3;
    position.PriceDecimals = 3;
    Add(position);

    BuildPositionRows(1);

    EXPECT_EQ(rows[0].AmountText, "1.250");
    EXPECT_EQ(rows[0].UnitPriceText, "2.500");
    // The row total is rounded to cents before it is shown with three decimals.
    EXPECT_EQ(rows[0].TotalText, "3.130");
}

TEST_F(PositionRows, ExportNumbersOfLevels)
{
    Add(FreePosition(1.0, 1.0));  // 1
    Add(Title("A"));              // 2
    Add(Title("B"));              // 2.1
    Add(FreePosition(1.0, 1.0));  // 2.1.1
    Add(FreePosition(1.0, 1.0));  // 2.1.2
    Position typed = FreePosition(1.0, 1.0);
    // A manual number shows as typed and exports no levels and a position number of 0.
    typed.ManualNrFlag = 1;
    typed.ManualNr = "17";
    Add(typed);                   // 17
    Add(TextLine("x"));

    BuildPositionRows(1);

    const std::vector<std::string> numbers = {"1", "2", "2.1", "2.1.1", "2.1.2", "17", ""};
    // Titles keep their numbers as levels with position number 0. Positions under them give up
    // their last number, so 2.1.1 exports levels 2, 1 and number 1.
    const std::array<int, 4> levels[] = {{0, 0, 0, 0}, {2, 0, 0, 0}, {2, 1, 0, 0}, {2, 1, 0, 0},
                                         {2, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    const int positionNumbers[] = {1, 0, 0, 1, 2, 0, 0};
    ASSERT_EQ(rows.size(), numbers.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].NumberText, numbers[i]) << i;
        EXPECT_EQ(exportRows[i].LevelNumbers, levels[i]) << i;
        EXPECT_EQ(exportRows[i].PositionNumber, positionNumbers[i]) << i;
    }
}

TEST_F(PositionRows, DeepLevelsExportTheFirstFour)
{
    // Each title opens a level under the one before, so the position sits six levels deep.
    for (int level = 0; level < 5; ++level)
        Add(Title("T"));
    Add(FreePosition(1.0, 1.0));

    BuildPositionRows(1);

    EXPECT_EQ(rows[5].NumberText, "1.1.1.1.1.1");
    EXPECT_EQ(exportRows[4].LevelNumbers, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(exportRows[5].LevelNumbers, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(exportRows[5].PositionNumber, 1);
}

TEST_F(PositionRows, StatusClassIsTheWorstBit)
{
    // 6 (error and incomplete) gives 2, 5 (incomplete and correct) gives 4, and 3 (correct and
    // error) gives 2.
    const int statuses[] = {0, 1, 2, 4, 6, 5, 3};
    const int classes[] = {0, 1, 2, 4, 2, 4, 2};
    for (int status : statuses) {
        Position position;
        position.PlugInTyp = PlugInType::TextLine;
        position.Flags = PositionFlags::NoNumber;
        position.Status = status;
        Add(position);
    }

    BuildPositionRows(1);

    for (std::size_t i = 0; i < std::size(classes); ++i)
        EXPECT_EQ(rows[i].StatusClass, classes[i]) << i;
}

TEST_F(PositionRows, PriceGroupSumsOfThePartsTimesTheAmount)
{
    // Each part gives its own sum entry, scaled by the position amount of 3, and the free position
    // adds none. Gross is net times 1.19 in both: 15 becomes 17.85 and 12 becomes 14.28.
    Add(Catalogue(PositionKind::Kombination, 3.0,
                  {Part("Hersteller", "K1", "RG1", 10.0, 1.0), Part("Hersteller", "K2", "RG1", 4.0, 2.0)}));
    Add(FreePosition(5.0, 1.0));

    BuildPositionRows(2);

    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0].PriceGroup, "RG1");
    EXPECT_EQ(sums[0].Producer, "Hersteller");
    EXPECT_DOUBLE_EQ(sums[0].NetSum, 15.0);
    EXPECT_DOUBLE_EQ(sums[0].GrossSum, 17.85);
    EXPECT_DOUBLE_EQ(sums[1].NetSum, 12.0);
    EXPECT_DOUBLE_EQ(sums[1].GrossSum, 14.28);
}

TEST_F(PositionRows, ErrorStatusAddsNoPriceGroupSums)
{
    Position broken = Catalogue(PositionKind::Kombination, 1.0, {Part("Hersteller", "K1", "RG1", 10.0, 1.0)});
    // The error bit wins over Correct: the class is 2, no price-group sums are added and nothing
    // is added to the total.
    broken.Status = PositionStatus::Error | PositionStatus::Correct;
    Add(broken);

    BuildPositionRows(1);

    EXPECT_TRUE(sums.empty());
    EXPECT_EQ(rows[0].StatusClass, 2);
    EXPECT_DOUBLE_EQ(total, 0.0);
}

TEST_F(PositionRows, BuildingEmptiesTheRowsButAppendsExportsAndSums)
{
    Add(Catalogue(PositionKind::Kombination, 1.0, {Part("Hersteller", "K1", "RG1", 10.0, 1.0)}));
    // The stale rows are dropped, while the two export rows and one sum already there stay and get
    // one more each.
    rows.resize(5);
    exportRows.resize(2);
    sums.resize(1);

    BuildPositionRows(1);

    EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(exportRows.size(), 3u);
    EXPECT_EQ(sums.size(), 2u);
}

TEST_F(PositionRows, ListViewNeedsNoExportsOrSums)
{
    Add(FreePosition(1.0, 1.0));

    // Passing null for exports and sums still builds the rows.
    EXPECT_EQ(builder.CreatePrintPositionData(rows, 1, total, nullptr, nullptr), 1);

    EXPECT_EQ(rows.size(), 1u);
}

TEST_F(PositionRows, EmptyProject)
{
    EXPECT_EQ(BuildPositionRows(1), 1);

    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(total, 0.0);
}

// A damaged position is reported and counted from what could be read of it; every other position gets its
// row, so printing and the exports go on with them.
TEST_F(PositionRows, UnreadablePositionIsReportedAndTheBuildGoesOn)
{
    Add(FreePosition(1.0, 1.0));
    CSharedBytes damaged;
    // These bytes do not read as a position, so the builder reports it and still builds its row.
    const unsigned char bytes[] = {2, 0, 0, 0};
    damaged.CopyFrom(bytes, sizeof bytes);
    project.AppendPosition(damaged);
    Add(FreePosition(2.0, 1.0));

    EXPECT_EQ(BuildPositionRows(1), 1);

    ASSERT_EQ(rows.size(), 3u);
    // The damaged position still takes number 2 with an empty description, and the next one takes
    // 3.
    EXPECT_EQ(rows[1].NumberText, "2");
    EXPECT_EQ(rows[1].DescriptionText, "");
    EXPECT_EQ(rows[2].NumberText, "3");
    EXPECT_EQ(rows[2].TotalText, "2.00");
    // 1.00 + 2.00; the damaged position adds nothing.
    EXPECT_DOUBLE_EQ(total, 3.0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    // The single message is the program-error text naming the builder's source file constant.
    EXPECT_EQ(messages.Shown()[0].text.rfind("Programmfehler: Datei:PlavoraExeDoc, Zeile:", 0), 0u);
}

} // namespace
