// Title sums name their title's number as the list and the print data show it, after every renumbering that a
// command of the document starts, with the title plug-in of the built program folder rebuilding them; also in a
// project whose last position does not read.

#include "core/listview/PositionListRows.h"
#include "core/position/PositionData.h"
#include "core/printdata/PrintDataBuilder.h"
#include "core/project/ProjectData.h"
#include "plugins/simple/title/tests/TitelBlobBytes.h"
#include "plugins/tests/OpenedProject.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using titelblobs::MatchedSumBlob;
using titelblobs::TitleBlob;
using titelblobs::UnmatchedSumBlob;

// A position's number and first text.
struct Shown {
    std::string Number;
    std::string Text;
    bool operator==(const Shown&) const = default;
};
using ShownList = std::vector<Shown>;

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << "{\"" << shown.Number << "\", \"" << shown.Text << "\"}";
}

// The parameter: whether the project ends with a position that does not read.
class TitleSumNumbersTest : public ::testing::TestWithParam<bool>, protected OpenedProject {
protected:
    void Open(std::vector<std::string> blobs)
    {
        if (GetParam())
            blobs.push_back(AsNewerVersion(TitleBlob("Neu", 0)));
        OpenedProject::Open(blobs);
    }

    // What the project holds up to a position that does not read: each position's stored number and its stored
    // text. The list and the print data count the numbers for themselves and must show the same.
    ShownList Stored()
    {
        ShownList stored;
        for (const PositionEntry& entry : document.ProjectData().GetPositions()) {
            PositionCommon common;
            if (!CPositionData::ReadPositionBlob(entry.Data, nullptr, &common, nullptr, nullptr))
                break;
            stored.push_back({entry.NumberText, common.Lines.empty() ? "" : common.Lines[0].Text});
        }
        EXPECT_EQ(document.ProjectData().GetCount() - stored.size(), GetParam() ? 1u : 0u);
        EXPECT_EQ(Listed(stored.size()), stored) << "the list";
        EXPECT_EQ(Printed(stored.size()), stored) << "the print data";
        return stored;
    }

    ShownList Listed(std::size_t count) const
    {
        const CPositionListRows rows(document.ProjectData(), program.DiscountSettings(), 0);
        ShownList listed;
        for (std::size_t i = 0; i < count; ++i) {
            const ListLine first = rows.FormatPosition(i).front();
            listed.push_back({first.Texts[ListColumnIndex::Number], first.Texts[ListColumnIndex::Description]});
        }
        return listed;
    }

    ShownList Printed(std::size_t count) const
    {
        std::vector<PrintRow> rows;
        double total = 0;
        CPrintDataBuilder(document.ProjectData(), program.DiscountSettings()).CreatePrintPositionData(rows, 0, total, nullptr, nullptr);
        ShownList printed;
        for (std::size_t i = 0; i < count && i < rows.size(); ++i)
            printed.push_back({rows[i].NumberText, rows[i].DescriptionText});
        return printed;
    }
};

TEST_P(TitleSumNumbersTest, ATitleInsertedAboveASumWithoutTitleNumbersTheLaterTitlesAndSumsAnew)
{
    ASSERT_EQ(program.LoadedPlugIns(), 4u);
    // A sum with no title above it closes nothing: "Raum B" is title 1.
    Open({UnmatchedSumBlob(), TitleBlob("Raum B", 0), TitleBlob("Steckdosen", 2),
          MatchedSumBlob("Titelsumme 1.1:", 2, 2), MatchedSumBlob("Titelsumme 1:", 1, 3)});
    ASSERT_EQ(Stored(), (ShownList{{"", titelblobs::Unmatched},
                                   {"1", "Raum B"},
                                   {"1.1", "Steckdosen"},
                                   {"", "Titelsumme 1.1:"},
                                   {"", "Titelsumme 1:"}}));

    // The user copies a title of another project and pastes it before the first sum, which now closes it.
    CopyFromAnotherProject({TitleBlob("Raum A", 0)});
    PasteBefore(0);

    EXPECT_EQ(Stored(), (ShownList{{"1", "Raum A"},
                                   {"", "Titelsumme 1:"},
                                   {"2", "Raum B"},
                                   {"2.1", "Steckdosen"},
                                   {"", "Titelsumme 2.1:"},
                                   {"", "Titelsumme 2:"}}));
    const auto [saved, resaved] = SaveReopenSave();
    EXPECT_TRUE(saved == resaved) << "reopened, the project saves other bytes";
}

TEST_P(TitleSumNumbersTest, OpeningATitleWhoseOwnLevelDiffersFromItsStoredOneNumbersByItsOwn)
{
    ASSERT_EQ(program.LoadedPlugIns(), 4u);
    // "Keller" was saved at level 1 although its own data says 2: opened, it is the first title below "Haus".
    Open({TitleBlob("Haus", 1), TitleBlob("Keller", 2, 0, "", 1), MatchedSumBlob("Titelsumme 2:", 1, 1),
          MatchedSumBlob("Titelsumme 1:", 0, 2)});

    EXPECT_EQ(Stored(), (ShownList{{"1", "Haus"}, {"1.1", "Keller"}, {"", "Titelsumme 1.1:"}, {"", "Titelsumme 1:"}}));
    const auto [saved, resaved] = SaveReopenSave();
    EXPECT_TRUE(saved == resaved) << "reopened, the project saves other bytes";
}

INSTANTIATE_TEST_SUITE_P(LastPosition, TitleSumNumbersTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "DoesNotRead" : "Reads";
                         });

} // namespace
