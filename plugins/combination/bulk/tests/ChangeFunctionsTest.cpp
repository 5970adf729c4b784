// Changing devices of a project by the rules of a sub-action.
#include "plugins/combination/bulk/ChangeFunctions.h"
#include "plugins/combination/bulk/tests/BulkProject.h"

using namespace combination;

namespace {

// Frame slot first, then switch 101 in gang 1 and socket 201 in gang 2.
const StoredKombination kSwitchAndSocket{1, 0, 11, 11, {{10000002, 0, {}}, {101, 0, {}}, {201, 0, {}}}};
const StoredKombination kPushButton{1, 0, 11, 11, {{10000001, 0, {}}, {111, 0, {1}}}};
// Kind 2: a complete device holding 50011.
const StoredKombination kDetector{2, 0, 11, 0, {{0, 0, {}}, {50011, 0, {}}}};

class ChangeFunctionsTest : public BulkProjectTest {
protected:
    void SetUp() override
    {
        BulkProjectTest::SetUp();
        host.Load({OtherPosition(2, 1), KombinationPosition(kSwitchAndSocket), KombinationPosition(kPushButton),
                   KombinationPosition(kDetector), OtherPosition(1, 3)});
        before = host.Positions;
        host.Calls.clear();
        // The fixture rule: a switch 101 in any insert gets extras bit 1 ORed in.
        lit.SegmentType = ChangeSegmentType::Insert;
        lit.Devices = {101};
        lit.AddedExtras = 1;
    }

    ChangeRule lit;
    std::vector<CTestHost::Position> before;
};

TEST_F(ChangeFunctionsTest, OnlyPositionsThatARuleMatchedAreSavedAnew)
{
    ChangeFunctions(bulk, BulkScope::All, {lit});

    // Only position 1 holds 101; the push button 111 and the detector do not match, so their bytes
    // stay.
    EXPECT_EQ(CallsOf(HostFunction::ReplacePosition), std::vector<ExeArg>{1});
    EXPECT_TRUE(AllReplacementsWithoutRefresh());
    EXPECT_EQ(host.Calls.back().Function, HostFunction::UpdatePositions);
    for (const std::size_t other : {0u, 2u, 3u, 4u})
        EXPECT_EQ(host.Positions[other].Bytes, before[other].Bytes) << other;

    const SavedPosition saved = ReadSaved(host.Positions[1].Bytes);
    StoredKombination expected = kSwitchAndSocket;
    // Extras 0 | 1 gives 1 in gang 1, and the socket in gang 2 is untouched.
    expected.Segments[1].Extras = 1;
    EXPECT_EQ(saved.Data.Segments, expected.Segments);
    // The lit switch sets its lamp by itself: the position shows the change until it is confirmed.
    EXPECT_EQ(saved.Common.Status, 4);
    EXPECT_EQ(saved.Common.Amount, 3.0);
    EXPECT_EQ(saved.Common.ManualNr, "K-7");
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ChangeFunctionsTest, MarkedPositionsOnly)
{
    ChangeRule other = lit;
    other.SegmentType = ChangeSegmentType::CompleteDevice;
    other.Devices = {50011};
    other.NewDevice = 50021;
    // Only the detector is marked: the insert rule finds no insert in a complete device, and the
    // other rule swaps 50011 for 50021.
    host.Selection = {3};
    ChangeFunctions(bulk, BulkScope::Marked, {lit, other});
    EXPECT_EQ(CallsOf(HostFunction::ReplacePosition), std::vector<ExeArg>{3});
    EXPECT_EQ(ReadSaved(host.Positions[3].Bytes).Data.Segments[1].Device, 50021);
    EXPECT_EQ(host.Positions[1].Bytes, before[1].Bytes);
}

TEST_F(ChangeFunctionsTest, WithoutRulesNothingChangesButTheProjectIsRenumbered)
{
    // The walk runs even without rules; nothing matches, so only the renumbering happens.
    ChangeFunctions(bulk, BulkScope::All, {});
    EXPECT_TRUE(CallsOf(HostFunction::ReplacePosition).empty());
    EXPECT_EQ(CallsOf(HostFunction::UpdatePositions).size(), 1u);
}

TEST_F(ChangeFunctionsTest, FailuresShowError)
{
    host.RefuseChanges = true;
    host.RefuseUpdate = true;
    ChangeFunctions(bulk, BulkScope::All, {lit});
    const std::vector<std::string> texts = Texts();
    // The save's own error from ExeFunctions, the walk's "Error" for that position, then "Error"
    // for the refused renumbering.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].rfind("Error: File:ExeFunctions.cpp", 0), 0u); // the refused save
    EXPECT_EQ(texts[1], "Error");
    EXPECT_EQ(texts[2], "Error"); // the refused renumbering
}

TEST_F(ChangeFunctionsTest, AnUnknownScopeChangesNothing)
{
    // 7 is neither Marked (0) nor All (1), so the walk is never started.
    ChangeFunctions(bulk, 7, {lit});
    EXPECT_TRUE(host.Calls.empty());
    EXPECT_EQ(Texts(), std::vector<std::string>{"Selection is not correct"});
}

} // namespace
