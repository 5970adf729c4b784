// Confirming the catalogue changes of every combination of a project.
#include "plugins/combination/bulk/AckChanges.h"
#include "plugins/combination/bulk/tests/BulkProject.h"

using namespace combination;

namespace {

// The lit switch sets its lamp (property 6) by itself; the push button was given a property that nothing
// offers (9), so its symbol "ohne" (1) is set anew; Tesvar does not offer the socket.
const StoredKombination kLitSwitch{1, 0, 11, 11, {{10000001, 0, {}}, {101, 1, {}}}};
const StoredKombination kPushButton{1, 0, 11, 11, {{10000001, 0, {}}, {111, 0, {9}}}};
const StoredKombination kTesvarSocket{1, 0, 21, 21, {{10000001, 0, {}}, {201, 0, {}}}};
// Kind 2 with frame programme 0: the complete device.
const StoredKombination kDetector{2, 0, 11, 0, {{0, 0, {}}, {50011, 0, {}}}};

class AckChangesTest : public BulkProjectTest {
protected:
    void SetUp() override
    {
        BulkProjectTest::SetUp();
        // Indices 0 and 3 are a title and a single part; 1, 2, 4 and 5 hold combinations or the
        // complete device.
        host.Load({OtherPosition(2, 1), KombinationPosition(kLitSwitch), KombinationPosition(kPushButton),
                   OtherPosition(1, 3), KombinationPosition(kTesvarSocket), KombinationPosition(kDetector)});
        before = host.Positions;
        // Calls from loading are dropped, so each test sees only the calls of its own act.
        host.Calls.clear();
    }

    CAckChanges ack{bulk};
    std::vector<CTestHost::Position> before;
};

TEST_F(AckChangesTest, NeinLeavesTheProjectAlone)
{
    EXPECT_EQ(ack.AcknowledgeAll([] { return false; }), 0);
    EXPECT_TRUE(host.Calls.empty());
    EXPECT_EQ(exe.Context.SaveMode, SaveMode::Replace);
}

TEST_F(AckChangesTest, JaTakesTheChangesIntoEveryCombination)
{
    EXPECT_EQ(ack.AcknowledgeAll([] { return true; }), 0);

    // a1 of each replacement is the position index; the title at 0 and the single part at 3 are
    // skipped.
    EXPECT_EQ(CallsOf(HostFunction::ReplacePosition), (std::vector<ExeArg>{1, 2, 4, 5}));
    EXPECT_TRUE(AllReplacementsWithoutRefresh());
    EXPECT_EQ(CallsOf(HostFunction::UpdatePositions).size(), 1u);
    // The one renumbering comes after every replacement.
    EXPECT_EQ(host.Calls.back().Function, HostFunction::UpdatePositions);
    EXPECT_EQ(host.Positions[0].Bytes, before[0].Bytes);
    EXPECT_EQ(host.Positions[3].Bytes, before[3].Bytes);

    struct Expected {
        std::size_t index;
        std::vector<std::int32_t> properties; // of gang 1
        int status;
    };
    const Expected expected[] = {
        {1, {6}, 1},
        {2, {1}, 1},
        {4, {}, 2}, // an error stays
        {5, {}, 1},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.index);
        const SavedPosition saved = ReadSaved(host.Positions[e.index].Bytes);
        // Segment 1 is gang 1: the lamp 6 is set, 9 becomes 1, and the socket and detector keep no
        // properties.
        EXPECT_EQ(saved.Data.Segments[1].Properties, e.properties);
        EXPECT_EQ(saved.Common.Status, e.status);
        // Amount 3 and "K-7" come from KombinationPosition and must survive the save.
        EXPECT_EQ(saved.Common.Amount, 3.0);
        EXPECT_EQ(saved.Common.ManualNr, "K-7");
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(AckChangesTest, PositionResults)
{
    struct Case {
        const char* name;
        std::string bytes;
        int result;
        bool replaced;
    };
    // Title and single part give 1 without a replacement; the first 40 bytes of a blob fail to
    // read and give 0.
    const Case cases[] = {
        {"combination", before[2].Bytes, 1, true},
        {"title", before[0].Bytes, 1, false},
        {"single part", before[3].Bytes, 1, false},
        {"unreadable", before[2].Bytes.substr(0, 40), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.Calls.clear();
        // Every case passes index 2; only the bytes decide the result.
        EXPECT_EQ(ack.AcknowledgePosition(2, c.bytes), c.result);
        EXPECT_EQ(CallsOf(HostFunction::ReplacePosition).size(), c.replaced ? 1u : 0u);
    }
}

TEST_F(AckChangesTest, FailuresAreShownAndTheOthersStillConfirmed)
{
    // Cut to 40 bytes, position 1 cannot be read, so it gives the first message and is not
    // replaced; the refused renumbering gives the second.
    host.Positions[1].Bytes.resize(40);
    host.RefuseUpdate = true;
    ack.AcknowledgeAll([] { return true; });
    EXPECT_EQ(CallsOf(HostFunction::ReplacePosition), (std::vector<ExeArg>{2, 4, 5}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Ein Fehler ist aufgetreten",
                                                 "Aktualisieren der Positionen ist Fehlgeschlagen"}));
}

} // namespace
