// Moving the combinations of a project to another programme and colour.
#include "plugins/combination/bulk/ChangeProgrammFarbe.h"
#include "plugins/combination/bulk/tests/BulkProject.h"

using namespace combination;

namespace {

const StoredKombination kSwitch{1, 0, 11, 11, {{10000001, 0, {}}, {101, 0, {}}}};
const StoredKombination kDetector{2, 0, 11, 0, {{0, 0, {}}, {50011, 0, {}}}};
// Orientation 1 and extras 1 on the switch; this two-gang combination must come back with its
// segments unchanged.
const StoredKombination kSwitchAndSocket{1, 1, 11, 11, {{10000002, 0, {}}, {101, 1, {}}, {201, 0, {}}}};

class ChangeProgrammFarbeTest : public BulkProjectTest {
protected:
    void SetUp() override
    {
        BulkProjectTest::SetUp();
        // Combinations at 1, 3 and 5; 0, 2 and 4 are a title, a single part and a free position.
        host.Load({OtherPosition(2, 1), KombinationPosition(kSwitch), OtherPosition(1, 3),
                   KombinationPosition(kDetector), OtherPosition(3, 1), KombinationPosition(kSwitchAndSocket)});
        before = host.Positions;
        host.Calls.clear();
    }

    bool Unchanged(std::size_t index) const { return host.Positions[index].Bytes == before[index].Bytes; }

    std::vector<CTestHost::Position> before;
};

TEST_F(ChangeProgrammFarbeTest, AllPositionsTakeTheProgrammeAndFrameAndAreRenumberedOnce)
{
    // Programme 21 for both the insert and the frame.
    ChangeProgrammFarbe(bulk, BulkScope::All, 21, 21);

    EXPECT_EQ(CallsOf(HostFunction::ReplacePosition), (std::vector<ExeArg>{1, 3, 5}));
    EXPECT_TRUE(AllReplacementsWithoutRefresh());
    // Exactly one renumbering, with a1 0.
    EXPECT_EQ(CallsOf(HostFunction::UpdatePositions), std::vector<ExeArg>{0});
    EXPECT_EQ(host.Calls.back().Function, HostFunction::UpdatePositions);
    for (const std::size_t other : {0u, 2u, 4u})
        EXPECT_TRUE(Unchanged(other)) << other;

    struct Expected {
        std::size_t index;
        std::int32_t frameProgramme;
        int status;
        std::vector<StoredSegment> segments;
    };
    // The switch is offered in 21 and keeps status 1; the detector and the two-gang combination
    // keep their segments but take status 2.
    const Expected expected[] = {
        {1, 21, 1, kSwitch.Segments},
        // Tesvar offers neither the detector nor the socket; the frame of two gangs stays.
        {3, 21, 2, kDetector.Segments},
        {5, 21, 2, kSwitchAndSocket.Segments},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.index);
        const SavedPosition saved = ReadSaved(host.Positions[e.index].Bytes);
        EXPECT_EQ(saved.Data.InsertProgramme, 21);
        EXPECT_EQ(saved.Data.FrameProgramme, e.frameProgramme);
        EXPECT_EQ(saved.Data.Segments, e.segments);
        EXPECT_EQ(saved.Common.Status, e.status);
        EXPECT_EQ(saved.Common.Amount, 3.0);
        // The manual-number flag and number of the old common part survive the save.
        EXPECT_EQ(saved.Common.ManualNrFlag, 1);
        EXPECT_EQ(saved.Common.ManualNr, "K-7");
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ChangeProgrammFarbeTest, MarkedPositionsAreChangedInTheOrderTheHostGivesThem)
{
    // The host's order is kept: 0 is a title and is skipped without a replacement, so 5 is
    // replaced before 1.
    host.Selection = {5, 0, 1};
    ChangeProgrammFarbe(bulk, BulkScope::Marked, 21, 21);
    EXPECT_EQ(CallsOf(HostFunction::ReplacePosition), (std::vector<ExeArg>{5, 1}));
    // Position 3 was not marked.
    EXPECT_TRUE(Unchanged(3));
    EXPECT_EQ(ReadSaved(host.Positions[1].Bytes).Data.InsertProgramme, 21);
    EXPECT_EQ(CallsOf(HostFunction::UpdatePositions).size(), 1u);
}

TEST_F(ChangeProgrammFarbeTest, WhatHappensWithoutAChange)
{
    struct Case {
        const char* name;
        int scope;
        std::int32_t farbeId;
        bool refuseSelection;
        std::vector<int> calls; // host functions called, in order
    };
    // An empty selection still renumbers, a refused selection stops after asking, and colour 0
    // makes no host call at all.
    const Case cases[] = {
        {"no marked position: only renumbered", BulkScope::Marked, 21, false,
         {HostFunction::GetSelectedPositions, HostFunction::UpdatePositions}},
        {"the host cannot tell the marked positions", BulkScope::Marked, 21, true,
         {HostFunction::GetSelectedPositions}},
        {"no programme chosen", BulkScope::All, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.Calls.clear();
        host.RefuseSelection = c.refuseSelection;
        // A frame programme of 0 is passed each time.
        ChangeProgrammFarbe(bulk, c.scope, c.farbeId, 0);
        std::vector<int> calls;
        for (const CTestHost::HostCall& call : host.Calls)
            calls.push_back(call.Function);
        EXPECT_EQ(calls, c.calls);
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(Unchanged(i)) << i;
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ChangeProgrammFarbeTest, FailuresAreReportedAndTheWalkGoesOn)
{
    StoredKombination refused = kSwitch;
    // Seven slots, the frame and six gangs, whose save fails without a replacement.
    refused.Segments.resize(7); // six gangs
    host.Positions[0].Bytes = KombinationPosition(refused);
    // A blob cut to 30 bytes cannot be read.
    host.Positions[2].Bytes = KombinationPosition(kSwitch).substr(0, 30);
    host.RefuseUpdate = true;

    ChangeProgrammFarbe(bulk, BulkScope::All, 21, 21);

    // Positions 0 and 2 fail and are not replaced; the walk still reaches 1, 3 and 5.
    EXPECT_EQ(CallsOf(HostFunction::ReplacePosition), (std::vector<ExeArg>{1, 3, 5}));
    // Every message names this file, so the save of six gangs adds no message of its own.
    ASSERT_EQ(messages.Shown().size(), 3u); // two positions, then the renumbering
    for (const platform::MessageRequest& shown : messages.Shown())
        EXPECT_EQ(shown.text.rfind("Error: File:ChangeProgrammFarbe.cpp, Line:", 0), 0u) << shown.text;
}

TEST_F(ChangeProgrammFarbeTest, AnUnknownScopeChangesNothing)
{
    // 2 is not a scope; unlike the function change, this is reported as an internal error with the
    // file name.
    ChangeProgrammFarbe(bulk, 2, 21, 21);
    EXPECT_TRUE(host.Calls.empty());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text.rfind("Error: File:ChangeProgrammFarbe.cpp", 0), 0u);
}

} // namespace
