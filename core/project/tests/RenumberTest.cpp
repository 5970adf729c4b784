/*
 * Exercises CProjectData::Renumber against the plug-ins of TestPlugIns through a TestHost
 * registry, with a fixture whose numbers read like "1" and "2.1". Each test builds a list,
 * renumbers it, and reads back three things: the numbers stored on the entries, the indexes the
 * plug-ins were called for, and the rebuilt bytes through ReadPosition. Calls are cleared with
 * ClearCalls between phases, so a check sees only the last renumbering. Further tests register
 * their own function-4 plug-ins in ExeRegistry to reach the edges of the walk: an answer that
 * cannot be taken over, a blob naming the host, a list that shrinks during the walk, and rebuilds
 * that never settle.
 */
#include "core/project/ProjectData.h"

#include "core/host/FunctionRegistry.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/project/tests/TestPlugIns.h"
#include "core/stream/DataBlock.h"
#include "core/stream/tests/SharedCopy.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

using namespace testplugins;

class Renumbering : public testing::Test {
protected:
    Renumbering() { project.NumberingScheme.Rules[0] = LevelFormat{"#", 1, 1, "."}; }

    void Add(CSharedBytes bytes) { ASSERT_EQ(1, project.AppendPosition(std::move(bytes))); }

    // The positions' numbers after a renumbering that must succeed.
    std::vector<std::string> Renumber(int force = 0)
    {
        // EXPECT rather than ASSERT, since gtest's ASSERT cannot stand in a function that returns
        // a value; the numbers are returned even when the call failed.
        EXPECT_EQ(1, project.Renumber(force, host.Registry()));
        return Numbers();
    }

    std::vector<std::string> Numbers() const
    {
        std::vector<std::string> numbers;
        for (const PositionEntry& entry : project.GetPositions())
            numbers.push_back(entry.NumberText);
        return numbers;
    }

    std::vector<std::size_t> RebuiltIndexes() const
    {
        // Indexes come in call order; a walk that runs again lists an index again.
        std::vector<std::size_t> indexes;
        for (const RefreshCall& call : host.Calls())
            indexes.push_back(call.Index);
        return indexes;
    }

    // A, title T, B, C, title sum S, D: the example of a new project.
    void AddExample()
    {
        Add(PricedBlob("A"));
        Add(TitleBlob("T"));
        Add(PricedBlob("B"));
        Add(PricedBlob("C"));
        Add(TitleSumBlob());
        Add(PricedBlob("D"));
    }

    CProjectData project;
    TestHost host{project};
    // Catches the messages that renumbering shows, so tests can count them: none for a damaged
    // blob, one for an answer that cannot be taken over.
    platform::ScriptedMessages messages;
};

TEST_F(Renumbering, AnEmptyProjectRenumbersToNothing)
{
    // The deletion mark must be cleared even when there is nothing to walk, and a forced walk over
    // nothing calls no plug-in.
    project.PositionsDeleted = 1;
    EXPECT_EQ(1, project.Renumber(1, host.Registry()));
    EXPECT_EQ(0, project.PositionsDeleted);
    EXPECT_TRUE(host.Calls().empty());
}

TEST_F(Renumbering, NumbersTheExampleOfANewProject)
{
    AddExample();
    // A is "1"; title T opens "2", under which B and C count "2.1" and "2.2". The title sum S has
    // no number and closes the level, so D goes on at "3".
    EXPECT_EQ((std::vector<std::string>{"1", "2", "2.1", "2.2", "", "3"}), Renumber());
}

TEST_F(Renumbering, FirstRenumberingRebuildsFromTheFirstNewNumberOn)
{
    AddExample();
    Renumber();
    // Every numbered position's number is new, so every position that asks for it is rebuilt.
    EXPECT_EQ((std::vector<std::size_t>{0, 2, 3, 4, 5}), RebuiltIndexes());
    // The priced plug-in writes into its text the number it reads through the host, and the title
    // sum at index 4 names its title's "2".
    EXPECT_EQ("rebuilt as 2.1", ReadPosition(project, 2).Text);
    EXPECT_EQ("Titelsumme 2:", ReadPosition(project, 4).Text);
}

TEST_F(Renumbering, AnUnchangedProjectRebuildsNothing)
{
    AddExample();
    Add(TextLineBlob("Hinweis"));
    Renumber();
    host.ClearCalls();
    // The second walk finds every number as stored, no deletion mark and no Changed mark, so no
    // position that asks for a rebuild gets one.
    Renumber();
    EXPECT_TRUE(host.Calls().empty());
    for (const PositionEntry& entry : project.GetPositions())
        EXPECT_EQ(0, entry.Changed);
}

TEST_F(Renumbering, AppendingAfterAPositionWithoutRebuildFlagRebuildsNothingElse)
{
    AddExample();
    Add(PricedBlob("E", nullptr, PricedType, PositionFlags::AmountAndPrice));
    Renumber();
    host.ClearCalls();

    Add(PricedBlob("F", nullptr, PricedType, PositionFlags::AmountAndPrice));
    // F's new number "5" marks the walk as changed, but F does not ask for a rebuild with these
    // flags, and nothing before it changed.
    EXPECT_EQ((std::vector<std::string>{"1", "2", "2.1", "2.2", "", "3", "4", "5"}), Renumber());
    // No call at all, not even for the positions before F, which keep their numbers.
    EXPECT_TRUE(host.Calls().empty());
}

TEST_F(Renumbering, InsertingBeforeATitleSumRebuildsIt)
{
    Add(TitleBlob("T"));
    // B does not ask for a rebuild, so in the second renumbering only the title sum can be
    // rebuilt.
    Add(PricedBlob("B", nullptr, PricedType, PositionFlags::AmountAndPrice));
    Add(TitleSumBlob());
    Renumber();
    host.ClearCalls();

    // A text line changes no number; only the inserted entry sets the change mark.
    ASSERT_EQ(1, project.InsertPositionAt(2, TextLineBlob("Hinweis")));
    Renumber();
    // The mark is read after index 2 has been handled, so the sum, now at index 3, is the first
    // position that sees it.
    EXPECT_EQ(std::vector<std::size_t>{3}, RebuiltIndexes());
    const ReadBack sum = ReadPosition(project, 3);
    // The rebuilt sum covers the range from the title at index 0 to the text line at index 2.
    EXPECT_EQ(0, sum.RangeStart);
    EXPECT_EQ(2, sum.RangeEnd);
    // The walk's own rebuild replaced the sum, so the last change is a replacement, not the
    // insert.
    EXPECT_EQ(CProjectData::Replaced, project.LastChange);
}

TEST_F(Renumbering, ATitleSumThatFindsItsTitleOnRebuildNumbersTheRestAsTheListDoes)
{
    // A title sum with no title above it closes no level; the later sum closes "Raum B".
    Add(UnmatchedTitleSumBlob());
    // In the first renumbering the unmatched sum gets no number, "Raum B" is "1" and B1 is "1.1".
    Add(TitleBlob("Raum B"));
    Add(PricedBlob("B1"));
    Add(TitleSumBlob());
    EXPECT_EQ((std::vector<std::string>{"", "1", "1.1", ""}), Renumber());

    // A title inserted above the first sum gives it a title to close: "Raum B" is no longer nested in it.
    ASSERT_EQ(1, project.InsertPositionAt(0, TitleBlob("Raum A")));
    // Rebuilt with "Raum A" above it, the sum at index 1 closes that title's level. That changes
    // what numbering reads of it, so the walk runs again and numbers "Raum B" as "2" and B1 as
    // "2.1".
    EXPECT_EQ((std::vector<std::string>{"1", "", "2", "2.1", ""}), Renumber());
    EXPECT_EQ("Titelsumme 1:", ReadPosition(project, 1).Text);
    EXPECT_EQ("rebuilt as 2.1", ReadPosition(project, 3).Text);
    EXPECT_EQ("Titelsumme 2:", ReadPosition(project, 4).Text);

    // The numbers are final: the next walk finds nothing to change.
    host.ClearCalls();
    // A third renumbering with nothing changed calls no plug-in, which shows the walks before left
    // nothing to correct.
    Renumber();
    EXPECT_TRUE(host.Calls().empty());
}

TEST_F(Renumbering, RemovingTheFirstPositionRebuildsEveryPositionThatAsksForIt)
{
    AddExample();
    Renumber();
    host.ClearCalls();

    ASSERT_EQ(1, project.RemovePositionAt(0));
    // With A gone the title becomes "1", so B, C and D all get new numbers.
    EXPECT_EQ((std::vector<std::string>{"1", "1.1", "1.2", "", "2"}), Renumber());
    // The title at index 0 does not ask for a rebuild, so indexes 1 to 4 are all that are called.
    EXPECT_EQ((std::vector<std::size_t>{1, 2, 3, 4}), RebuiltIndexes());
    EXPECT_EQ(0, project.PositionsDeleted);
}

TEST_F(Renumbering, ADeletionMarksTheWholeWalkEvenWhenNoNumberChanges)
{
    AddExample();
    Add(TextLineBlob("Hinweis"));
    Renumber();
    host.ClearCalls();

    // Removing the trailing text line changes none of the six numbers before it.
    ASSERT_EQ(1, project.RemovePositionAt(6));
    Renumber();
    // PositionsDeleted marks the walk as changed from its first position, so the same five
    // positions as in a first renumbering are rebuilt.
    EXPECT_EQ((std::vector<std::size_t>{0, 2, 3, 4, 5}), RebuiltIndexes());
}

TEST_F(Renumbering, ANumberDifferingOnlyInCaseCountsAsUnchanged)
{
    // A has only AmountAndPrice and never asks for a rebuild; B asks.
    project.NumberingScheme.Rules[0].Format = "A#";
    Add(PricedBlob("A", nullptr, PricedType, PositionFlags::AmountAndPrice));
    Add(PricedBlob("B"));
    Renumber();
    host.ClearCalls();

    project.NumberingScheme.Rules[0].Format = "a#";
    // "a1" matches the stored "A1" without regard to case, so no position counts as changed and B
    // is not rebuilt, though the stored texts become the lower-case ones.
    EXPECT_EQ((std::vector<std::string>{"a1", "a2"}), Renumber());
    EXPECT_TRUE(host.Calls().empty());

    project.NumberingScheme.Rules[0].Format = "b#";
    Renumber();
    // "b2" differs from "a2", so B, which asks, is rebuilt; A, which does not ask, is not.
    EXPECT_EQ(std::vector<std::size_t>{1}, RebuiltIndexes());
}

TEST_F(Renumbering, EachNumberIsStoredBeforeItsPlugInRebuildsThePosition)
{
    AddExample();
    Renumber();
    host.ClearCalls();

    // The title moves from 2 to 3: the title sum has to name the title's new number.
    ASSERT_EQ(1, project.InsertPositionAt(0, PricedBlob("Z")));
    // Z takes "1", and everything after it moves: the title from "2" to "3", its positions to
    // "3.1" and "3.2", and D to "4".
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "3.1", "3.2", "", "4"}), Renumber());
    for (const RefreshCall& call : host.Calls()) {
        if (call.PlugInTyp == PricedType) {
            // OwnNumber is the number the plug-in read through the host during its call; it equals
            // the stored one only if the walk stored the number before calling.
            EXPECT_EQ(project.GetPosition(call.Index)->NumberText, call.OwnNumber) << call.Index;
        }
    }
    const ReadBack sum = ReadPosition(project, 5);
    // The sum names "3" and covers indexes 2 to 4, from the title to C, and keeps the flags of a
    // title sum.
    EXPECT_EQ("Titelsumme 3:", sum.Text);
    EXPECT_EQ(2, sum.RangeStart);
    EXPECT_EQ(4, sum.RangeEnd);
    EXPECT_EQ(TitleSumFlags, sum.Flags);
}

TEST_F(Renumbering, ForcedRenumberingHandsEveryPositionToItsPlugIn)
{
    AddExample();
    Add(PricedBlob("F", nullptr, FailingType));
    Add(TextLineBlob("Hinweis"));
    Renumber();
    // These shares keep the old bytes alive through the forced walk so they can be compared with
    // what follows it.
    const CSharedBytes titleBytes = project.GetPosition(1)->Data;
    const CSharedBytes failingBytes = project.GetPosition(6)->Data;
    const CSharedBytes textLineBytes = project.GetPosition(7)->Data;
    host.ClearCalls();

    // The walk is forced, so every readable position goes to its plug-in, whether it asks or not
    // and whether a number changed or not.
    Renumber(1);
    // Function 4 of the text lines is not registered; the failing plug-in answers 1.
    EXPECT_EQ((std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6}), RebuiltIndexes());
    // The title's plug-in answers with equal bytes, which are kept rather than copied, so the data
    // pointer stays the same.
    EXPECT_EQ(titleBytes.GetData(), project.GetPosition(1)->Data.GetData()) << "the title came back as it was";
    // The failing plug-in at index 6 and the text line at index 7 bring no new bytes, so both keep
    // the same contents.
    for (std::size_t index : {6, 7}) {
        const CSharedBytes& before = index == 6 ? failingBytes : textLineBytes;
        const CSharedBytes& after = project.GetPosition(index)->Data;
        ASSERT_EQ(before.GetSize(), after.GetSize());
        EXPECT_EQ(0, std::memcmp(before.GetData(), after.GetData(), after.GetSize()));
    }
}

TEST_F(Renumbering, ARebuiltPositionTakesThePlugInsBytesAndLosesItsCache)
{
    Add(PricedBlob("A", "17"));
    Renumber();
    // The first renumbering rebuilds A, since its number is new, and that replacement clears its
    // cache. Only the second renumbering, which rebuilds nothing, leaves the typed "17" cached.
    Renumber();
    ASSERT_EQ(1, project.GetPosition(0)->CachedManualNrFlag);

    Renumber(1);
    const PositionEntry& entry = *project.GetPosition(0);
    EXPECT_EQ("rebuilt as 17", ReadPosition(project, 0).Text);
    EXPECT_EQ("17", entry.NumberText);
    // The replacement during the forced walk clears the cache again, so a proposal needs one more
    // renumbering.
    EXPECT_EQ(0, entry.CachedManualNrFlag);
    EXPECT_EQ("", entry.CachedManualNr);
    // The walk clears the Changed mark that the replacement set, once the position has been
    // handled.
    EXPECT_EQ(0, entry.Changed);
    EXPECT_EQ(CProjectData::Replaced, project.LastChange);
}

// A priced position of a newer blob version, which this program does not read.
CSharedBytes DamagedBlob()
{
    // Built from a readable priced blob, so only the version differs.
    const CSharedBytes priced = PricedBlob("X");
    CDataBlock damaged;
    damaged.SetData(priced.GetData(), priced.GetSize());
    damaged.GetData()[0] = 2; // blob version 2
    return SharedCopy(damaged);
}

TEST_F(Renumbering, ADamagedBlobIsNumberedAndPassedOverSilently)
{
    AddExample();
    Renumber();
    const CSharedBytes damaged = DamagedBlob();
    ASSERT_EQ(1, project.InsertPositionAt(1, damaged));
    // Removing D, now at index 6 after the insert, sets the deletion mark, so the walk counts as
    // changed from its first position.
    ASSERT_EQ(1, project.RemovePositionAt(6));
    host.ClearCalls();

    // 0, since one position did not read, though the walk still went to the end.
    EXPECT_EQ(0, project.Renumber(0, host.Registry()));
    EXPECT_TRUE(messages.Shown().empty());
    // Read as far as it goes, the damaged blob is a plain position; it keeps its bytes and is not rebuilt, and
    // every position after it is numbered and rebuilt as the deletion asks.
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "3.1", "3.2", ""}), Numbers());
    // A at index 0 is rebuilt for the deletion. The damaged blob at index 1 is skipped as
    // unreadable, and the title at index 2 does not ask. B, C and the sum at indexes 3 to 5 are
    // rebuilt.
    EXPECT_EQ((std::vector<std::size_t>{0, 3, 4, 5}), RebuiltIndexes());
    EXPECT_TRUE(project.GetPosition(1)->Data.Equals(damaged.GetData(), damaged.GetSize()));
    EXPECT_EQ("rebuilt as 3.1", ReadPosition(project, 3).Text);
    EXPECT_EQ("Titelsumme 3:", ReadPosition(project, 5).Text);
    // The marks of changes are cleared as after any whole walk.
    EXPECT_EQ(0, project.PositionsDeleted);
    for (const PositionEntry& entry : project.GetPositions())
        EXPECT_EQ(0, entry.Changed);
}

TEST_F(Renumbering, ATitleLevelNoDialogCanGiveNumbersFehler)
{
    Add(PricedBlob("A"));
    // A title at level 1000000: it gets "Fehler" in place of a number, and B after it is numbered
    // "1".
    Add(TitleBlob("T", 1000000));
    Add(PricedBlob("B"));
    EXPECT_EQ((std::vector<std::string>{"1", "Fehler", "1"}), Renumber());
}

TEST_F(Renumbering, TitlesWithExplicitLevelsAndTypedNumbers)
{
    Add(TitleBlob("T1"));
    Add(TitleBlob("T2"));
    Add(PricedBlob("A"));
    // T3 is given level 1, so it is "2" rather than nesting under T2 as T2 nests under T1.
    Add(TitleBlob("T3", 1));
    // "m20" gives "2.20", and the later plain positions C and E count on from it as "2.21" and
    // "2.22".
    Add(PricedBlob("B", "m20"));
    Add(PricedBlob("C"));
    // "X-1" stands as typed and does not move the count: E follows C at "2.22".
    Add(PricedBlob("D", "X-1"));
    Add(PricedBlob("E"));
    // T4 with NoNumber gets no number, yet F below it is "2.22.1", one level under E's number.
    Add(TitleBlob("T4", 0, nullptr, PositionFlags::NoNumber));
    Add(PricedBlob("F"));
    EXPECT_EQ((std::vector<std::string>{"1", "1.1", "1.1.1", "2", "2.20", "2.21", "X-1", "2.22", "", "2.22.1"}),
              Renumber());
}

// A priced position written before typed-in numbers existed: its common part ends after the lines.
CSharedBytes BlobWithoutTypedNumberTail()
{
    // Little-endian: int32 writes the low byte first, and float64 writes the low 32 bits first.
    std::string bytes;
    const auto int32 = [&bytes](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((value >> shift) & 0xFF);
    };
    const auto float64 = [&](std::uint64_t bits) {
        int32(static_cast<std::uint32_t>(bits));
        int32(static_cast<std::uint32_t>(bits >> 32));
    };
    int32(1);          // Version
    int32(PricedType); // PlugInTyp
    int32(1);          // PlugInNr
    int32(1);          // PlugInPositionID
    int32(0);          // PlugInDataSize
    // 48 bytes are the ten common fields from the version to LineCount: eight 4-byte fields and
    // two 8-byte ones, 4·8 + 8·2.
    int32(48);         // CommonSize
    int32(1);          // common Version
    int32(PositionFlags::AmountAndPrice);
    int32(1);                     // Status
    int32(0);                     // RangeStart
    float64(0);                   // Price 0.0
    int32(2);                     // PriceDecimals
    float64(0x3FF0000000000000);  // Amount 1.0
    int32(0);                     // AmountDecimals
    int32(1);                     // UnitType "Stk."
    int32(0);                     // LineCount
    return SharedCopy(CByteReader(bytes.data(), bytes.size()));
}

TEST_F(Renumbering, AnOlderBlobAfterATypedNumberCachesNoTypedNumber)
{
    Add(PricedBlob("A", "17", PricedType, PositionFlags::AmountAndPrice));
    // Walk reads every position into one PositionCommon; this checks that the older blob, with no
    // typed-number part, does not keep position 0's "17" in its cache.
    Add(BlobWithoutTypedNumberTail());
    EXPECT_EQ((std::vector<std::string>{"17", "1"}), Renumber());
    EXPECT_EQ("17", project.GetPosition(0)->CachedManualNr);
    EXPECT_EQ(0, project.GetPosition(1)->CachedManualNrFlag);
    EXPECT_EQ("", project.GetPosition(1)->CachedManualNr);
}

// A plug-in whose answer cannot be taken over: a negative size.
int NegativeSizeRefresh(ExeArg, ExeArg, ExeArg a3, ExeArg)
{
    *ExeArgPointer<int>(a3) = -1;
    // Answering 0 gets the size looked at, and -1 cannot be taken over.
    return 0;
}

TEST_F(Renumbering, AnAnswerThatCannotBeTakenOverStopsTheWalkWithAReport)
{
    constexpr int BadType = 5;
    ExeRegistry().RegisterExeFunction(BadType, 1, PlugInFunction::RefreshPosition, &NegativeSizeRefresh);
    Add(PricedBlob("A", nullptr, BadType));
    const CSharedBytes before = project.GetPosition(0)->Data;

    // Forced, so A reaches the plug-in at once, and the call answers 0 because the walk stopped
    // there.
    EXPECT_EQ(0, project.Renumber(1, host.Registry()));
    EXPECT_EQ(1u, messages.Shown().size());
    // The walk stopped before any replacement, so the position keeps bytes of its old size.
    EXPECT_EQ(before.GetSize(), project.GetPosition(0)->Data.GetSize());
}

int g_hostRefreshCalls = 0;
int HostSelectionStandIn(ExeArg, ExeArg, ExeArg, ExeArg)
{
    ++g_hostRefreshCalls;
    return 0;
}

TEST_F(Renumbering, ABlobNamingTheHostIsNotHandedToTheHostsOwnFunctions)
{
    // Registered under type 0, number 0; the test checks that a blob naming type 0 never reaches
    // it.
    ExeRegistry().RegisterExeFunction(0, 0, HostFunction::GetSelectedPositions, &HostSelectionStandIn);
    Add(PricedBlob("A", nullptr, HostFunction::PlugInTyp));
    g_hostRefreshCalls = 0;
    EXPECT_EQ((std::vector<std::string>{"1"}), Renumber(1));
    // RebuildPosition returns at once for type 0, so nothing is called, yet the position is still
    // numbered.
    EXPECT_EQ(0, g_hostRefreshCalls);
}

CProjectData* g_shrinkingProject = nullptr;
int ShrinkingRefresh(ExeArg, ExeArg, ExeArg, ExeArg)
{
    // Each rebuild drops the last position and answers 1, so nothing is replaced.
    g_shrinkingProject->RemovePositionAt(g_shrinkingProject->GetCount() - 1);
    return 1;
}

TEST_F(Renumbering, APlugInThatShrinksTheListDuringTheWalkLeavesItSound)
{
    constexpr int ShrinkingType = 6;
    ExeRegistry().RegisterExeFunction(ShrinkingType, 1, PlugInFunction::RefreshPosition, &ShrinkingRefresh);
    g_shrinkingProject = &project;
    for (const char* text : {"A", "B", "C", "D"})
        Add(PricedBlob(text, nullptr, ShrinkingType));
    // Forced over A to D: A's rebuild drops D, and B's drops C. The walk reads the count afresh
    // and ends after index 1.
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), Renumber(1));
}

// Rebuilds a position with a typed-in number when it has none and without one when it has one, so that every
// rebuild changes its number.
constexpr int RestlessType = 7;
int g_restlessRebuilds = 0;
int RestlessRefresh(ExeArg, ExeArg a2, ExeArg a3, ExeArg)
{
    // Static, so the returned bytes outlive the call until the host has copied them.
    static CSharedBytes rebuilt;
    ++g_restlessRebuilds;
    CByteReader stored(ExeArgPointer<const void>(*ExeArgPointer<ExeArg>(a2)),
                       static_cast<std::size_t>(*ExeArgPointer<int>(a3)));
    PositionCommon common;
    if (!CPositionData::ReadPositionFields(stored, nullptr, common))
        return 1;
    // Alternates between a typed "A-9" and none, so every rebuild changes what numbering reads.
    rebuilt = PricedBlob("A", common.ManualNrFlag ? nullptr : "A-9", RestlessType);
    *ExeArgPointer<ExeArg>(a2) = ToExeArg(rebuilt.GetData());
    *ExeArgPointer<int>(a3) = static_cast<int>(rebuilt.GetSize());
    return 0;
}

// Registers the restless plug-in and counts its rebuilds from here on.
void RegisterRestlessPlugIn()
{
    ExeRegistry().RegisterExeFunction(RestlessType, 1, PlugInFunction::RefreshPosition, &RestlessRefresh);
    // Reset after registering, so each test counts only its own rebuilds.
    g_restlessRebuilds = 0;
}

TEST_F(Renumbering, APlugInWhoseRebuildsNeverSettleStopsAfterAFewWalks)
{
    RegisterRestlessPlugIn();
    Add(PricedBlob("A", nullptr, RestlessType));
    // Walk 1 is forced; each later walk rebuilds again because the number text changed, until
    // MostWalks ends the loop.
    Renumber(1);
    // More than one walk ran, and no more than four did.
    EXPECT_GT(g_restlessRebuilds, 1);
    EXPECT_LE(g_restlessRebuilds, 4);
}

TEST_F(Renumbering, AWalkPastADamagedBlobWalksAgainWhileARebuildChangedTheNumbering)
{
    RegisterRestlessPlugIn();
    Add(PricedBlob("A", nullptr, RestlessType));
    Add(DamagedBlob());
    // 0 because the damaged blob does not read; A's rebuild still changed the numbering, so the
    // walks repeat as in the test above.
    EXPECT_EQ(0, project.Renumber(1, host.Registry()));
    EXPECT_GT(g_restlessRebuilds, 1);
    EXPECT_LE(g_restlessRebuilds, 4);
}

} // namespace
