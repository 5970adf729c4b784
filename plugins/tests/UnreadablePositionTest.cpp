// A project that holds a position which does not read (a blob of a newer version, as a damaged file or a newer
// program leaves one), opened and worked on through the document's commands with the plug-ins of the built
// program folder: every other position is numbered and rebuilt as in a project without it, and the stored
// numbers and title-sum texts, the list and the print data agree.

#include "core/dialogs/NumberingChange.h"
#include "core/listview/PositionListCommands.h"
#include "core/listview/PositionListRows.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/printdata/PrintDataBuilder.h"
#include "core/strings/FormatText.h"
#include "plugins/simple/freepos/tests/FreiePositionBlobBytes.h"
#include "plugins/simple/title/tests/TitelBlobBytes.h"
#include "plugins/tests/OpenedProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using titelblobs::MatchedSumBlob;
using titelblobs::TitleBlob;

constexpr int ListPrices = 1;
const std::string UnreadableText = "Position nicht lesbar (bleibt unver\xe4ndert)";

std::string FreePositionBlob(const std::string& description, double price)
{
    return freeblobs::FreeBlob({.Description = description, .Price = price, .Orderable = false});
}

// A position as the list shows it: number, first text and total.
struct Shown {
    std::string Number;
    std::string Text;
    std::string Total;
    bool operator==(const Shown&) const = default;
};
using ShownList = std::vector<Shown>;

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << "{\"" << shown.Number << "\", \"" << shown.Text << "\", \"" << shown.Total << "\"}";
}

// Every position's bytes and stored number.
struct Snapshot {
    std::vector<std::string> Bytes;
    std::vector<std::string> Numbers;
    bool operator==(const Snapshot&) const = default;
};

// Where the position that does not read lies, and the list after a title was pasted at the top.
struct Case {
    const char* Name;
    std::size_t UnreadableIndex;
    ShownList AfterTitleOnTop;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

const Case Cases[] = {
    {"First",
     0,
     {{"1", "Raum 0", ""},
      {"1.1", UnreadableText, ""},
      {"1.2", "Raum A", ""},
      {"1.2.1", "Freie Pos Eins", "13.00"},
      {"", "Titelsumme 1.2:", "13.00"},
      {"1.3", "Freie Pos Drei", "5.00"}}},
    {"InsideATitle",
     2,
     {{"1", "Raum 0", ""},
      {"1.1", "Raum A", ""},
      {"1.1.1", "Freie Pos Eins", "13.00"},
      {"1.1.2", UnreadableText, ""},
      {"", "Titelsumme 1.1:", "13.00"},
      {"1.2", "Freie Pos Drei", "5.00"}}},
    {"Last",
     4,
     {{"1", "Raum 0", ""},
      {"1.1", "Raum A", ""},
      {"1.1.1", "Freie Pos Eins", "13.00"},
      {"", "Titelsumme 1.1:", "13.00"},
      {"1.2", "Freie Pos Drei", "5.00"},
      {"1.3", UnreadableText, ""}}},
};

class UnreadablePositionTest : public ::testing::TestWithParam<Case>, protected OpenedProject {
protected:
    // "Raum A" with "Freie Pos Eins" and its sum, then "Freie Pos Drei", and the position that does not read at
    // the case's place. The sum was saved as in a project without that position, so where that one lies before
    // the sum, the sum's stored text or range is stale.
    void OpenProject()
    {
        std::vector<std::string> blobs = {TitleBlob("Raum A", 0), FreePositionBlob("Freie Pos Eins", 13.0),
                                          MatchedSumBlob("Titelsumme 1:", 0, 1),
                                          FreePositionBlob("Freie Pos Drei", 5.0)};
        blobs.insert(blobs.begin() + static_cast<std::ptrdiff_t>(GetParam().UnreadableIndex), AsNewerVersion(FreePositionBlob("Neu", 99.0)));
        Open(blobs);
    }

    // The list after checking that the stored numbers and title-sum texts, the list and the print data agree,
    // and that every title sum that closes a title names it and sums its range as the list shows it.
    ShownList Checked()
    {
        const CProjectData& project = document.ProjectData();
        const CPositionListRows list(project, program.DiscountSettings(), ListPrices);
        std::vector<PrintRow> printed;
        double total = 0;
        EXPECT_EQ(1, CPrintDataBuilder(project, program.DiscountSettings())
                         .CreatePrintPositionData(printed, ListPrices, total, nullptr, nullptr));
        EXPECT_EQ(printed.size(), project.GetCount());

        ShownList shown;
        for (std::size_t i = 0; i < project.GetCount() && i < printed.size(); ++i) {
            const ListLine first = list.FormatPosition(i).front();
            shown.push_back({first.Texts[ListColumnIndex::Number], first.Texts[ListColumnIndex::Description],
                             first.Texts[ListColumnIndex::Total]});
            const PositionEntry& entry = *project.GetPosition(i);
            EXPECT_EQ(entry.NumberText, shown[i].Number) << "the stored number of position " << i;
            EXPECT_EQ(printed[i].NumberText, shown[i].Number) << "the printed number of position " << i;
            EXPECT_EQ(printed[i].TotalText, shown[i].Total) << "the printed total of position " << i;
            PositionCommon common;
            if (CPositionData::ReadPositionBlob(entry.Data, nullptr, &common, nullptr, nullptr)) {
                EXPECT_EQ(common.Lines.at(0).Text, shown[i].Text) << "the stored text of position " << i;
                EXPECT_EQ(printed[i].DescriptionText, shown[i].Text) << "the printed text of position " << i;
                if (common.Flags & PositionFlags::TitleSum)
                    ExpectSumOverItsRange(shown, i, common);
            }
        }
        return shown;
    }

    // A title sum that closes a title, with the rows up to its own.
    static void ExpectSumOverItsRange(const ShownList& shown, std::size_t sum, const PositionCommon& common)
    {
        const auto start = static_cast<std::size_t>(common.RangeStart);
        ASSERT_EQ(static_cast<std::size_t>(common.AmountDecimals), sum - 1) << "the range of the sum at " << sum;
        ASSERT_LT(start, sum);
        EXPECT_EQ(shown[sum].Text, "Titelsumme " + shown[start].Number + ":");
        double amount = 0;
        for (std::size_t i = start; i < sum; ++i)
            amount += shown[i].Total.empty() ? 0.0 : std::stod(shown[i].Total);
        EXPECT_EQ(shown[sum].Total, FormatText("%.2f", amount)) << "the sum at " << sum;
    }

    // The list row of the one title sum.
    static const Shown& SumRow(const ShownList& shown)
    {
        const auto sum = std::find_if(shown.begin(), shown.end(),
                                      [](const Shown& row) { return row.Text.starts_with("Titelsumme"); });
        EXPECT_TRUE(sum != shown.end()) << "the list shows no title sum";
        return sum != shown.end() ? *sum : shown.front();
    }

    Snapshot Snap() const
    {
        Snapshot snapshot;
        for (const PositionEntry& entry : document.ProjectData().GetPositions()) {
            snapshot.Bytes.emplace_back(reinterpret_cast<const char*>(entry.Data.GetData()), entry.Data.GetSize());
            snapshot.Numbers.push_back(entry.NumberText);
        }
        return snapshot;
    }
};

TEST_P(UnreadablePositionTest, EveryOtherPositionIsNumberedAndRebuiltThroughEveryCommand)
{
    ASSERT_EQ(program.LoadedPlugIns(), 4u);
    const std::size_t unreadable = GetParam().UnreadableIndex;
    OpenProject();
    // Opened, the sum covers "Freie Pos Eins" (and the position that does not read, where it lies inside).
    const ShownList opened = Checked();
    ASSERT_EQ(opened[unreadable].Text, UnreadableText);
    EXPECT_EQ(SumRow(opened).Total, "13.00");
    const Snapshot openedProject = Snap();

    // A block that holds the position, cut and pasted back in place, gives the same project.
    const std::size_t blockStart = unreadable + 1 < opened.size() ? unreadable : unreadable - 1;
    Clipboard().OnEditCut({static_cast<int>(blockStart), static_cast<int>(blockStart + 1)});
    Checked();
    PasteBefore(blockStart);
    EXPECT_EQ(Snap(), openedProject);

    // A title pasted at the top.
    CopyFromAnotherProject({TitleBlob("Raum 0", 0)});
    PasteBefore(0);
    EXPECT_EQ(Checked(), GetParam().AfterTitleOnTop);

    // Deleted again, the project is as it was opened.
    messages.QueueAnswer(platform::MessageAnswer::Yes); // "Wirklich löschen?"
    CPositionListCommands(document, program.Registry(), program.PlugIns()).OnDeletePositions({0});
    Checked();
    EXPECT_EQ(Snap(), openedProject);

    // Other rules: the sum names its title's new number.
    document.ProjectData().NumberingScheme.Rules[0] = {"P##", 10, 10, "-"};
    ApplyNumberingChange(document, program.Registry());
    const ShownList renumbered = Checked();
    EXPECT_TRUE(SumRow(renumbered).Text.starts_with("Titelsumme P"));

    const auto [saved, resaved] = SaveReopenSave();
    EXPECT_TRUE(saved == resaved) << "reopened, the project saves other bytes";
}

INSTANTIATE_TEST_SUITE_P(UnreadablePosition, UnreadablePositionTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

} // namespace
