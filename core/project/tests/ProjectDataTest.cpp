/*
 * Tests the list operations of CProjectData on a fixture of three priced positions "A", "B" and
 * "C", all selected. Texts reads every position back and joins their texts, which shows the order
 * after each change. Also covers the defaults of a new project, refused indexes, number lookup and
 * CountTrailingDigits.
 */
#include "core/project/ProjectData.h"

#include "core/project/tests/TestPlugIns.h"

#include <gtest/gtest.h>

namespace {

using testplugins::PricedBlob;
using testplugins::ReadPosition;

// 3 equals the count, so it is the first bad index. The other two are the largest size_t and the
// largest 32-bit value, and they must be refused just the same.
constexpr std::size_t BadIndexes[] = {3, 4, static_cast<std::size_t>(-1), static_cast<std::uint32_t>(-1)};

class ProjectDataList : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* text : {"A", "B", "C"})
            ASSERT_EQ(1, project.AppendPosition(PricedBlob(text)));
        // Appending set it to Appended; resetting it means each test sees only the change it
        // makes.
        project.LastChange = CProjectData::NoChange;
        // Every entry is selected, so tests can see which operations keep the flag and which give
        // a fresh entry without it.
        for (std::size_t i = 0; i < 3; ++i)
            project.SetSelected(i, 1);
    }

    std::string Texts() const
    {
        std::string texts;
        for (std::size_t i = 0; i < project.GetCount(); ++i)
            texts += ReadPosition(project, i).Text;
        return texts;
    }

    CProjectData project;
};

TEST(ProjectData, StartsEmptyWithSellingLevelOne)
{
    const CProjectData project;
    EXPECT_EQ(0u, project.GetCount());
    EXPECT_EQ(0, project.PositionsDeleted);
    EXPECT_EQ(CProjectData::NoChange, project.LastChange);
    EXPECT_EQ(1, project.SellingLevel);
    EXPECT_TRUE(project.NumberingScheme.Rules.empty());
    // A new scheme has no level rules and counts typed numbers on by 10.
    EXPECT_EQ(10, project.NumberingScheme.ManualStep);
    for (const std::string* text : {&project.Salutation, &project.Name1, &project.Name2, &project.City,
                                    &project.Zipcode, &project.ProjectInfo, &project.ProjectNr, &project.Street})
        EXPECT_TRUE(text->empty());
}

TEST_F(ProjectDataList, AppendSharesTheBytesInAFreshEntry)
{
    const CSharedBytes bytes = PricedBlob("D");
    ASSERT_EQ(1, project.AppendPosition(bytes));

    EXPECT_EQ("ABCD", Texts());
    const PositionEntry& entry = *project.GetPosition(3);
    // The same pointer shows that the entry shares the caller's bytes rather than copying them.
    EXPECT_EQ(bytes.GetData(), entry.Data.GetData());
    EXPECT_TRUE(entry.NumberText.empty());
    // An appended entry gets no Changed mark, unlike an inserted or replaced one.
    EXPECT_EQ(0, entry.Changed);
    EXPECT_EQ(0, entry.Selected);
    EXPECT_EQ(CProjectData::Appended, project.LastChange);
}

TEST_F(ProjectDataList, InsertPutsAChangedEntryBeforeTheIndex)
{
    ASSERT_EQ(1, project.InsertPositionAt(1, PricedBlob("X")));
    EXPECT_EQ("AXBC", Texts());
    // The inserted entry is marked changed and unselected, while B, now at index 2, keeps its
    // flag.
    EXPECT_EQ(1, project.GetPosition(1)->Changed);
    EXPECT_EQ(0, project.GetPosition(1)->Selected);
    EXPECT_EQ(1, project.GetPosition(2)->Selected);
    EXPECT_EQ(CProjectData::Inserted, project.LastChange);
}

TEST_F(ProjectDataList, ReplaceKeepsNumberAndSelectionButClearsTheCache)
{
    const CFunctionRegistry noPlugIns;
    const CSharedBytes typed = PricedBlob("B", "17");
    ASSERT_EQ(1, project.ReplacePositionAt(1, typed));
    // Renumbering fills the cache from the typed "17", so that the later replacement's clearing of
    // it can be seen.
    ASSERT_EQ(1, project.Renumber(0, noPlugIns));
    ASSERT_EQ(1, project.GetPosition(1)->CachedManualNrFlag);

    ASSERT_EQ(1, project.ReplacePositionAt(1, PricedBlob("Y")));
    const PositionEntry& entry = *project.GetPosition(1);
    EXPECT_EQ("AYC", Texts());
    // The number stays the one from the last renumbering until the next renumbering.
    EXPECT_EQ("17", entry.NumberText);
    EXPECT_EQ(1, entry.Selected);
    EXPECT_EQ(1, entry.Changed);
    EXPECT_EQ(0, entry.CachedManualNrFlag);
    EXPECT_EQ("", entry.CachedManualNr);
    EXPECT_EQ(CProjectData::Replaced, project.LastChange);
}

TEST_F(ProjectDataList, RemoveMovesLaterEntriesUpAndMarksTheDeletion)
{
    ASSERT_EQ(1, project.RemovePositionAt(0));
    EXPECT_EQ("BC", Texts());
    EXPECT_EQ(1, project.PositionsDeleted);
    EXPECT_EQ(CProjectData::Removed, project.LastChange);
}

TEST_F(ProjectDataList, IndexesAtOrPastTheEndAreRefusedAndChangeNothing)
{
    for (std::size_t index : BadIndexes) {
        // Every call is made on the same list; the checks after the loop show that none of them
        // changed it.
        EXPECT_EQ(0, project.InsertPositionAt(index, PricedBlob("X"))) << index;
        EXPECT_EQ(0, project.ReplacePositionAt(index, PricedBlob("X"))) << index;
        EXPECT_EQ(0, project.RemovePositionAt(index)) << index;
        EXPECT_EQ(0, project.SetSelected(index, 0)) << index;
        EXPECT_EQ(nullptr, project.GetPosition(index)) << index;
        std::string number = "kept";
        // A bad index answers 1 and leaves the text as it was.
        EXPECT_EQ(1, project.GetNumberText(index, number)) << index;
        EXPECT_EQ("kept", number);
    }
    EXPECT_EQ("ABC", Texts());
    EXPECT_EQ(0, project.PositionsDeleted);
    EXPECT_EQ(CProjectData::NoChange, project.LastChange);
    // Index 2 is valid; the refused calls gave no entry a Changed mark.
    EXPECT_EQ(0, project.GetPosition(2)->Changed);
}

TEST_F(ProjectDataList, RemoveAllEmptiesTheListButKeepsTheDeletionMark)
{
    // The removal sets PositionsDeleted; RemoveAllPositions then leaves that mark and resets
    // LastChange.
    project.RemovePositionAt(0);
    ASSERT_EQ(1, project.RemoveAllPositions());
    EXPECT_EQ(0u, project.GetCount());
    EXPECT_EQ(CProjectData::NoChange, project.LastChange);
    EXPECT_EQ(1, project.PositionsDeleted);
}

TEST_F(ProjectDataList, ClearSelectionClearsEveryFlagAndCountsThePositions)
{
    EXPECT_EQ(3, project.ClearSelection());
    for (const PositionEntry& entry : project.GetPositions())
        EXPECT_EQ(0, entry.Selected);
}

TEST_F(ProjectDataList, GetNumberTextAnswersTwoForAPositionWithoutNumber)
{
    const CFunctionRegistry noPlugIns;
    project.AppendPosition(testplugins::TextLineBlob("Hinweis"));
    ASSERT_EQ(1, project.Renumber(0, noPlugIns));
    std::string number;
    // C at index 2 is numbered "3", being the third numbered position.
    EXPECT_EQ(0, project.GetNumberText(2, number));
    EXPECT_EQ("3", number);
    number = "kept";
    // The text line at index 3 has no number, so the answer is 2 and the text is untouched.
    EXPECT_EQ(2, project.GetNumberText(3, number));
    EXPECT_EQ("kept", number);
}

struct TrailingDigitsCase {
    const char* text;
    int count;
};

class TrailingDigits : public testing::TestWithParam<TrailingDigitsCase> {};

TEST_P(TrailingDigits, CountsTheDigitsThatEndTheText)
{
    EXPECT_EQ(GetParam().count, CProjectData::CountTrailingDigits(GetParam().text));
}

// Only the end of the text counts. "5 " and "1.2a" end in a non-digit and give 0. "A-009" counts
// its leading zeros. In the last case only the final '3' lies in '0' to '9'.
INSTANTIATE_TEST_SUITE_P(Texts, TrailingDigits,
                         testing::Values(TrailingDigitsCase{"", 0}, TrailingDigitsCase{"abc", 0},
                                         TrailingDigitsCase{"1.10", 2}, TrailingDigitsCase{"A-009", 3},
                                         TrailingDigitsCase{"99", 2}, TrailingDigitsCase{"5 ", 0},
                                         TrailingDigitsCase{"1.2a", 0}, TrailingDigitsCase{"\xB2" "3", 1}));

} // namespace
