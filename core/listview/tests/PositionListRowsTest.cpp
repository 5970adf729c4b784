// The list's rows come from one pass over the positions and are written one position at a time when they are
// shown; a written row must say what the print data says of its position, in every price display mode.

#include "core/listview/PositionListRows.h"
#include "core/printdata/tests/PrintDataFixture.h"
#include "core/stream/MemStream.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace testpositions;

namespace {

class PositionListRowsTest : public PrintDataFixture {
protected:
    // A title with a combination of two lines, free positions of several decimals and signs, one outside the
    // total, one in error status, a text line, the title's sum, a sum without title and a catalogue part. The
    // title sum's range reaches past itself, as only a hand-made file has it: what follows the sum counts 0.
    void AddEveryKind()
    {
        Add(Title("Verteilung"));
        Position combination = Catalogue(PositionKind::Kombination, 2.0,
                                         {Part("Hersteller", "K1", "RG1", 10.0, 1.0), Part("Hersteller", "K2", "RG1",
                                                                                            4.0, 2.0)});
        combination.Lines = {{"Rahmen", "Lemra", "alu"}, {"Einsatz", "", "alu"}};
        Add(combination);
        Position precise = FreePosition(1234.5678, 12.125, "Leitung");
        precise.AmountDecimals = 3;
        precise.PriceDecimals = 3;
        Add(precise);
        Add(FreePosition(-7.5, 1.0, "Gutschrift"));
        Position outside = FreePosition(19.99, 3.0, "Eventuell");
        outside.Flags |= PositionFlags::NotInTotal;
        Add(outside);
        Position broken = Catalogue(PositionKind::CompleteDevice, 1.0, {Part("Hersteller", "G1", "RG1", 50.0, 1.0)});
        broken.Status = PositionStatus::Error;
        Add(broken);
        Add(TextLine("Hinweis"));
        Add(TitleSum(0, 9));
        Add(TitleSumWithoutTitle());
        Add(Catalogue(PositionKind::CatalogPart, 1.0, {Part("Hersteller", "E1", "RG1", 4.0, 1.0)}, "Einzelteil"));
    }

    static constexpr int NumberColumns[] = {ListColumnIndex::Amount, ListColumnIndex::UnitPrice,
                                            ListColumnIndex::Total};

    // Every text of a number column has one of its kind (same characters besides the digits, same font) at
    // least as long among the rows the column is measured by: in a font whose digits are equally wide, it is
    // at least as wide.
    void ExpectWidestRowsCoverEveryText(int mode) const
    {
        const auto kindOf = [](const std::string& text, bool bold) {
            std::string kind = bold ? "bold:" : "plain:";
            std::copy_if(text.begin(), text.end(), std::back_inserter(kind),
                         [](char c) { return c < '0' || c > '9'; });
            return kind;
        };
        const CPositionListRows listRows(project, discounts, mode);
        const ListContent content = BuildListContent(project, discounts, mode);
        for (const int column : NumberColumns) {
            const std::vector<int> widest = listRows.WidestRows(column);
            for (const ListLine& line : content.Lines) {
                const std::string& text = line.Texts[static_cast<std::size_t>(column)];
                if (text.empty())
                    continue;
                const bool covered = std::any_of(widest.begin(), widest.end(), [&](int row) {
                    const ListLine& candidate = content.Lines[static_cast<std::size_t>(row)];
                    const std::string& measured = candidate.Texts[static_cast<std::size_t>(column)];
                    return kindOf(measured, candidate.Bold) == kindOf(text, line.Bold) &&
                           measured.size() >= text.size();
                });
                EXPECT_TRUE(covered) << mode << " column " << column << " " << text;
            }
        }
    }

    // The first row of every position as the list writes it.
    static std::vector<ListLine> FirstRows(const CPositionListRows& listRows)
    {
        std::vector<ListLine> first;
        for (std::size_t p = 0; p < listRows.PositionCount(); ++p)
            first.push_back(listRows.FormatPosition(p).front());
        return first;
    }
};

TEST_F(PositionListRowsTest, WrittenRowsSayWhatThePrintDataSaysInEveryPriceDisplayMode)
{
    AddEveryKind();
    for (const int mode : {0, 1, 2, 4, 8, 9, 12}) {
        const CPositionListRows listRows(project, discounts, mode);
        const std::vector<ListLine> first = FirstRows(listRows);
        ASSERT_EQ(BuildPositionRows(mode), 1);
        ASSERT_EQ(first.size(), rows.size());
        for (std::size_t p = 0; p < rows.size(); ++p) {
            const auto& texts = first[p].Texts;
            EXPECT_EQ(texts[ListColumnIndex::Number], rows[p].NumberText) << mode << " " << p;
            EXPECT_EQ(texts[ListColumnIndex::Amount], rows[p].AmountText) << mode << " " << p;
            // Without a price display mode the list shows no price columns, not even "Fehler".
            EXPECT_EQ(texts[ListColumnIndex::UnitPrice], mode ? rows[p].UnitPriceText : "") << mode << " " << p;
            EXPECT_EQ(texts[ListColumnIndex::Total], mode ? rows[p].TotalText : "") << mode << " " << p;
        }
        const bool priceShown = mode != 0 && mode != 8;
        EXPECT_EQ(listRows.Totals().TotalText, priceShown ? platform::FormatFixed(total, 2) : "") << mode;
    }
    EXPECT_TRUE(messages.Shown().empty());
}

// The list numbers the positions again; the numbers of the last renumbering stand for them only where they
// agree, also when a position changed its typed-in number since.
TEST_F(PositionListRowsTest, NumbersAreThePrintDatasBeforeAndAfterRenumbering)
{
    AddEveryKind();
    const auto numbers = [&] {
        std::vector<std::string> listed;
        for (const ListLine& line : FirstRows(CPositionListRows(project, discounts, 1)))
            listed.push_back(line.Texts[ListColumnIndex::Number]);
        BuildPositionRows(1);
        std::vector<std::string> printed;
        for (const PrintRow& row : rows)
            printed.push_back(row.NumberText);
        EXPECT_EQ(listed, printed);
        return listed;
    };
    EXPECT_EQ(numbers()[2], "1.2"); // never renumbered
    Renumber();
    numbers();
    Position typed = FreePosition(1.0, 1.0, "Nachtrag");
    typed.ManualNrFlag = 1;
    typed.ManualNr = "A7";
    project.ReplacePositionAt(3, Blob(typed));
    project.AppendPosition(Blob(FreePosition(1.0, 1.0)));
    const std::vector<std::string> listed = numbers();
    EXPECT_EQ(listed[3], "A7");
    EXPECT_EQ(listed.back(), "3");
}

TEST_F(PositionListRowsTest, RowsKnowTheirPositionsWithoutTheirTexts)
{
    AddEveryKind();
    const CPositionListRows listRows(project, discounts, 1);
    // The combination has two rows, each title sum an empty row after it.
    EXPECT_EQ(listRows.RowPositions(), (std::vector<int>{0, 1, 1, 2, 3, 4, 5, 6, 7, -1, 8, -1, 9}));
    for (std::size_t p = 0; p < listRows.PositionCount(); ++p) {
        const ListedPosition& listed = listRows.Position(p);
        for (int line = 0; line < listed.RowCount; ++line)
            EXPECT_EQ(listRows.PositionOfRow(static_cast<std::size_t>(listed.FirstRow + line)), static_cast<int>(p));
        EXPECT_EQ(listRows.FormatPosition(p).size(), static_cast<std::size_t>(listed.RowCount));
    }
    EXPECT_EQ(listRows.PositionOfRow(listRows.RowCount()), -1);
    EXPECT_TRUE(listRows.Position(0).Bold);
    EXPECT_EQ(listRows.Position(1).Picture, StatusPicture::Correct);
    EXPECT_EQ(listRows.Position(5).Picture, StatusPicture::Error);
    EXPECT_EQ(listRows.Totals().ProjectLight, ProjectLightColour::Red);
}

// In a font whose digits are equally wide a text is as wide as another of its kind (same characters besides
// the digits, same font) with as many characters: every text of a number column has one at least as long
// among the rows the column is measured by.
TEST_F(PositionListRowsTest, WidestRowsHoldAtLeastAsLongATextOfEveryKind)
{
    AddEveryKind();
    for (const double amount : {1.0, 99.0, 100.0, 0.001, -3.0, 123456.0}) {
        for (const int decimals : {0, 2}) {
            Position free = FreePosition(amount * 3.7, amount, "P");
            free.AmountDecimals = decimals;
            free.PriceDecimals = decimals;
            Add(free);
        }
    }
    Add(Title("Zwei"));
    Add(TitleSum(18, 19));

    for (const int mode : {1, 8}) {
        for (const int column : NumberColumns)
            EXPECT_LE(CPositionListRows(project, discounts, mode).WidestRows(column).size(), 12u);
        ExpectWidestRowsCoverEveryText(mode);
    }
    EXPECT_TRUE(CPositionListRows(project, discounts, 1).WidestRows(ListColumnIndex::Description).empty());
}

// A damaged file may give each position decimals of its own, but a text shows no fewer than none and no more
// than 1074: the column is measured by one row per kind of text, not one per position.
TEST_F(PositionListRowsTest, WidestRowsAreOnePerKindOfTextWhateverDecimalsTheFileHolds)
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double amount;
        int decimals;
    } amounts[] = {
        // "7", "70", "700": one kind.
        {7.0, std::numeric_limits<int>::min()}, {70.0, -1}, {700.0, 0},
        // 1074 decimals: one kind.
        {1.5, 1074}, {2.5, 1075}, {3.5, 5000}, {4.5, std::numeric_limits<int>::max()},
        // "1.25" and "-1.25": two kinds.
        {1.25, 2}, {-1.25, 2},
        // "nan" of either sign, "inf" and "-inf": three kinds.
        {std::copysign(NaN, -1.0), 2}, {Infinity, 2}, {-Infinity, 2}, {NaN, 5},
    };
    for (const auto& [amount, decimals] : amounts) {
        Position free = FreePosition(1.0, amount, "P");
        free.AmountDecimals = decimals;
        free.PriceDecimals = decimals;
        Add(free);
    }

    EXPECT_EQ(CPositionListRows(project, discounts, 1).WidestRows(ListColumnIndex::Amount).size(), 7u);
    ExpectWidestRowsCoverEveryText(1);
}

TEST_F(PositionListRowsTest, PositionChangedOrRemovedAfterThePassKeepsItsRows)
{
    AddEveryKind();
    const CPositionListRows listRows(project, discounts, 1);
    project.ReplacePositionAt(1, Blob(FreePosition(2.0, 1.0, "Neu")));
    project.RemovePositionAt(project.GetCount() - 1);

    const std::vector<ListLine> changed = listRows.FormatPosition(1);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].Texts[ListColumnIndex::Description], "Neu");
    EXPECT_EQ(changed[1].Texts[ListColumnIndex::Description], "");
    const std::vector<ListLine> gone = listRows.FormatPosition(listRows.PositionCount() - 1);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].Texts[ListColumnIndex::Description], "");
    EXPECT_TRUE(listRows.FormatPosition(listRows.PositionCount()).empty());
}

// An unreadable position is reported as the print data reports it and as the list does: the print data's
// messages first, one for every such position. Its row says what it is.
TEST_F(PositionListRowsTest, UnreadablePositionsAreReportedByThePrintDataThenByTheListAndSaySo)
{
    Add(FreePosition(1.0, 1.0));
    CSharedBytes damaged;
    const unsigned char bytes[] = {1, 0, 0, 0, 3, 0, 0, 0};
    damaged.CopyFrom(bytes, sizeof bytes);
    project.AppendPosition(damaged);
    project.AppendPosition(damaged);

    const CPositionListRows listRows(project, discounts, 1);
    EXPECT_EQ(listRows.RowCount(), 3u);
    std::vector<std::string> reporters;
    for (const auto& message : messages.Shown())
        reporters.push_back(message.text.find("PlavoraExeDoc") != std::string::npos    ? "Doc"
                            : message.text.find("PlavoraExeView") != std::string::npos ? "View"
                                                                                       : message.text);
    EXPECT_EQ(reporters, (std::vector<std::string>{"Doc", "Doc", "View", "View"}));
    for (const std::size_t position : {1u, 2u}) {
        const std::vector<ListLine> lines = listRows.FormatPosition(position);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].Texts[ListColumnIndex::Description],
                  "Position nicht lesbar (bleibt unver\xe4ndert)");
    }
    EXPECT_EQ(listRows.FormatPosition(0)[0].Texts[ListColumnIndex::Description], "Frei");
}

} // namespace
