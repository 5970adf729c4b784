// Evaluating combinations and complete devices over the generated model catalogue.
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/functions/KombinationStatus.h"
#include "plugins/combination/model/SegmentCodes.h"
#include "plugins/combination/model/tests/ModelCatalog.h"

#include <gtest/gtest.h>

using namespace combination;

namespace {

// Short names for the segment statuses and KombinationState bits that the expectations are written
// with.
constexpr int Empty = SegmentStatus::Empty, Ok = SegmentStatus::Ok, Covered = SegmentStatus::Covered,
              Error = SegmentStatus::Error;
constexpr int Incomplete = KombinationState::Incomplete, ErrorBit = KombinationState::Error,
              Changed = KombinationState::Changed;

class KombinationEvaluateTest : public ::testing::Test, protected ModelCatalog {
protected:
    // A combination of the inserts in programme 11 with the frame of programme 11.
    CKombination& Make(std::vector<Insert> inserts, std::int32_t orientation = Vertical, bool withFrame = true)
    {
        // Inserts go into slots 1 to n because slot 0 is the frame. Evaluate runs last, so
        // statuses, frame id and state bits reflect the inserts just set. SetGangs is checked
        // because a count outside 1 to 5 is refused.
        kombination.SetType(1);
        EXPECT_TRUE(kombination.SetGangs(static_cast<int>(inserts.size())));
        kombination.SetOrientation(orientation);
        kombination.SetInsertProgramme(11);
        kombination.SetFrameProgramme(11);
        kombination.SetWithFrame(withFrame);
        for (std::size_t i = 0; i < inserts.size(); ++i) {
            CSegment& segment = *kombination.GetSegment(static_cast<int>(i + 1));
            segment.DeviceId = inserts[i].Device;
            segment.ExtrasMask = inserts[i].Extras;
            segment.Properties = inserts[i].Properties;
        }
        kombination.Evaluate();
        return kombination;
    }

    // One status per slot, from the frame slot 0 up to the last gang, so n gangs give n + 1
    // entries.
    std::vector<int> Statuses() const
    {
        std::vector<int> statuses;
        for (int i = 0; i <= kombination.GetGangs(); ++i)
            statuses.push_back(kombination.GetSegmentStatus(i));
        return statuses;
    }

    CKombination kombination{katalog, strings, exe};
};

// An empty gang sets Incomplete but leaves the frame Ok. 301 covers the next gang and turns Error
// if that gang is filled, while the filler stays Ok. 302 covers two more gangs and fails in the
// last of two gangs. A device not allowed horizontally fails and leaves its neighbour Empty, not
// Covered, which adds Incomplete.
TEST_F(KombinationEvaluateTest, SegmentsFrameAndStateBits)
{
    struct Case {
        const char* name;
        std::vector<Insert> inserts;
        std::int32_t orientation;
        std::vector<int> statuses; // frame slot first
        std::int32_t frameId;
        int stateBits;
    };
    // The frame id is FrameBase + gangs + addends, and a 141 adds 10. One 141 in 1-fach gives
    // 10000000 + 1 + 10 = 10000011, and in 2-fach 10000012. Two of them give 10000022, for which
    // there is no frame, so the frame slot is Error. 311 sets 20009999 and is an error unless it
    // spans every gang. 321 and 322 give 20000003 and 20000004, which fit one and two gangs, and a
    // misfit lands on the frame slot. A later 321 overrides 311's code, and 311 then stays Ok.
    const Case cases[] = {
        {"1-fach", {{101}}, Vertical, {Ok, Ok}, 10000001, 0},
        {"2-fach", {{101}, {201}}, Vertical, {Ok, Ok, Ok}, 10000002, 0},
        {"3-fach", {{101}, {201}, {101}}, Horizontal, {Ok, Ok, Ok, Ok}, 10000003, 0},
        {"4-fach", {{101}, {201}, {101}, {201}}, Vertical, {Ok, Ok, Ok, Ok, Ok}, 10000004, 0},
        {"5-fach", {{101}, {201}, {101}, {201}, {101}}, Vertical, {Ok, Ok, Ok, Ok, Ok, Ok}, 10000005, 0},
        {"an empty gang", {{101}, {}}, Vertical, {Ok, Ok, Empty}, 10000002, Incomplete},
        {"all empty", {{}, {}}, Vertical, {Ok, Empty, Empty}, 10000002, Incomplete},
        {"a changed insert", {{101, 1}}, Vertical, {Ok, Ok}, 10000001, Changed},
        {"an error beside an empty gang", {{401}, {}}, Vertical, {Ok, Error, Empty}, 10000002, ErrorBit | Incomplete},
        {"two gangs taken by one device", {{301}, {}}, Vertical, {Ok, Ok, Covered}, 10000002, 0},
        {"the taken gang is filled", {{301}, {101}}, Vertical, {Ok, Error, Ok}, 10000002, ErrorBit},
        {"a device longer than the gangs left", {{101}, {302}}, Vertical, {Ok, Ok, Error}, 10000002, ErrorBit},
        {"three gangs taken, then one more", {{302}, {}, {}, {101}}, Vertical, {Ok, Ok, Covered, Covered, Ok},
         10000004, 0},
        {"a 2-gang device only vertical", {{301}, {}}, Horizontal, {Ok, Error, Empty}, 10000002,
         ErrorBit | Incomplete},
        {"frame addend", {{141}}, Vertical, {Ok, Ok}, 10000011, 0},
        {"frame addend in 2-fach", {{141}, {101}}, Vertical, {Ok, Ok, Ok}, 10000012, 0},
        {"no frame for the addends", {{141}, {141}}, Vertical, {Error, Ok, Ok}, 10000022, ErrorBit},
        {"own frame over both gangs", {{311}, {}}, Vertical, {Ok, Ok, Covered}, 20009999, 0},
        {"own frame not over all gangs", {{311}, {}, {101}}, Vertical, {Ok, Error, Covered, Ok}, 20009999, ErrorBit},
        {"ring frame 1-fach", {{321}}, Vertical, {Ok, Ok}, 20000003, 0},
        {"ring frame in 2-fach", {{321}, {101}}, Vertical, {Error, Ok, Ok}, 20000003, ErrorBit},
        {"2-gang ring frame in 2-fach", {{322}, {101}}, Horizontal, {Ok, Ok, Ok}, 20000004, 0},
        {"2-gang ring frame in 3-fach", {{322}, {101}, {101}}, Vertical, {Error, Ok, Ok, Ok}, 20000004, ErrorBit},
        {"2-gang ring frame in 1-fach", {{322}}, Vertical, {Error, Ok}, 20000004, ErrorBit},
        {"the last frame code wins", {{311}, {}, {321}}, Vertical, {Error, Ok, Covered, Ok}, 20000003, ErrorBit},
    };
    // Every case goes through Make on the same object. Each checks the statuses of the frame slot
    // and the gangs, the id Evaluate put into the frame slot, and the state bits.
    for (const Case& c : cases) {
        Make(c.inserts, c.orientation);
        EXPECT_EQ(Statuses(), c.statuses) << c.name;
        EXPECT_EQ(kombination.GetSegment(0)->DeviceId, c.frameId) << c.name;
        EXPECT_EQ(kombination.GetStateBits(), c.stateBits) << c.name;
    }
}

// The reason sits on the segment that fails. The 2-gang 301 whose next gang is filled gets
// NotEnoughGangs while the filler keeps None. 302 in the last of two gangs also gets
// NotEnoughGangs. A horizontal 301 gets NoVariant.
TEST_F(KombinationEvaluateTest, ReasonsOfTheGangChecks)
{
    Make({{301}, {101}});
    EXPECT_EQ(kombination.GetSegment(1)->Reason, SegmentReason::NotEnoughGangs);
    EXPECT_EQ(kombination.GetSegment(2)->Reason, SegmentReason::None);
    Make({{101}, {302}});
    EXPECT_EQ(kombination.GetSegment(2)->Reason, SegmentReason::NotEnoughGangs);
    Make({{301}, {}}, Horizontal);
    EXPECT_EQ(kombination.GetSegment(1)->Reason, SegmentReason::NoVariant);
}

// Without a frame, the combination is Incomplete even with every gang filled. Evaluate leaves the
// frame slot at device 0 and Empty.
TEST_F(KombinationEvaluateTest, WithoutFrameIsIncompleteAndHasNoFrameId)
{
    Make({{101}, {201}}, Vertical, false);
    EXPECT_EQ(kombination.GetStateBits(), Incomplete);
    EXPECT_EQ(kombination.GetSegment(0)->DeviceId, 0);
    EXPECT_EQ(kombination.GetSegmentStatus(0), Empty);
    EXPECT_FALSE(kombination.HasFrame());
    EXPECT_FALSE(kombination.HasIntegratedFrame());
}

// 311 spanning both gangs counts as an integrated frame, not as a frame, while an ordinary insert
// gets a frame.
TEST_F(KombinationEvaluateTest, OwnFrameOfADevice)
{
    Make({{311}, {}});
    EXPECT_TRUE(kombination.HasIntegratedFrame());
    EXPECT_FALSE(kombination.HasFrame());
    Make({{101}});
    EXPECT_TRUE(kombination.HasFrame());
}

// The frame of programme 21 has no label field, so extras bit 1 on the frame slot fails with
// NoVariant, and clearing it gives the single part R-CR-2. In programme 11 the same bit adds BF-1
// after the frame R-RW-1.
TEST_F(KombinationEvaluateTest, TheFrameTakesItsProgrammeAndItsLabelField)
{
    Make({{101}, {201}});
    kombination.SetFrameProgramme(21);
    kombination.GetSegment(0)->ExtrasMask = 1; // the frame of programme 21 has no label field
    kombination.Evaluate();
    EXPECT_EQ(kombination.GetSegmentStatus(0), Error);
    EXPECT_EQ(kombination.GetSegment(0)->Reason, SegmentReason::NoVariant);
    kombination.GetSegment(0)->ExtrasMask = 0;
    kombination.Evaluate();
    EXPECT_EQ(kombination.GetSegmentStatus(0), Ok);
    EXPECT_EQ(Articles(kombination.GetSegment(0)->Parts), (std::vector<std::string>{"R-CR-2"}));

    kombination.SetGangs(1);
    kombination.SetFrameProgramme(11);
    kombination.GetSegment(0)->ExtrasMask = 1;
    kombination.Evaluate();
    EXPECT_EQ(Articles(kombination.GetSegment(0)->Parts), (std::vector<std::string>{"R-RW-1", "BF-1"}));
}

// 50011 is found in programme 11 but not in 21, and an empty slot 1 makes the device Incomplete.
// In every case the frame slot stays at device 0.
TEST_F(KombinationEvaluateTest, CompleteDevice)
{
    struct Case {
        const char* name;
        std::int32_t device;
        std::int32_t programme;
        int status, stateBits;
    };
    const Case cases[] = {
        {"in its programme", 50011, 11, Ok, 0},
        {"empty", 0, 11, Empty, Incomplete},
        {"not in the programme", 50011, 21, Error, ErrorBit},
    };
    for (const Case& c : cases) {
        kombination.SetType(2);
        kombination.SetInsertProgramme(c.programme);
        kombination.GetSegment(1)->DeviceId = c.device;
        kombination.Evaluate();
        EXPECT_EQ(kombination.GetSegmentStatus(1), c.status) << c.name;
        EXPECT_EQ(kombination.GetStateBits(), c.stateBits) << c.name;
        EXPECT_EQ(kombination.GetSegment(0)->DeviceId, 0) << c.name << ": a device has no frame slot";
    }
}

// A combination accepts 1 to 5 gangs and keeps its count when a value is refused. It allows only
// ids below 50000, while a complete device allows only 50000 to 99999. ToggleType resets to one
// gang, frame programme 0, two slots and no device, and toggling back gives six slots again.
TEST_F(KombinationEvaluateTest, TypesAndTheirDevices)
{
    kombination.SetType(1);
    kombination.SetFrameProgramme(11);
    ASSERT_TRUE(kombination.SetGangs(4));
    EXPECT_FALSE(kombination.SetGangs(6));
    EXPECT_FALSE(kombination.SetGangs(0));
    EXPECT_EQ(kombination.GetGangs(), 4);
    EXPECT_TRUE(kombination.IsDeviceAllowed(49999));
    EXPECT_FALSE(kombination.IsDeviceAllowed(50000));

    kombination.GetSegment(1)->DeviceId = 101;
    kombination.ToggleType();
    EXPECT_TRUE(kombination.IsDevice());
    EXPECT_EQ(kombination.GetGangs(), 1);
    EXPECT_EQ(kombination.GetFrameProgramme(), 0);
    EXPECT_EQ(kombination.GetSegmentCount(), 2);
    EXPECT_EQ(kombination.GetSegment(1)->DeviceId, 0);
    EXPECT_FALSE(kombination.SetGangs(2));
    EXPECT_TRUE(kombination.IsDeviceAllowed(50000));
    EXPECT_TRUE(kombination.IsDeviceAllowed(99999));
    EXPECT_FALSE(kombination.IsDeviceAllowed(100000));
    EXPECT_FALSE(kombination.IsDeviceAllowed(101));

    kombination.ToggleType();
    EXPECT_TRUE(kombination.IsKombination());
    EXPECT_EQ(kombination.GetSegmentCount(), 6);
    // Slots out of range do not fail: the status of slot 7 reads as Empty, and slot -1 gives null.
    EXPECT_EQ(kombination.GetSegmentStatus(7), Empty);
    EXPECT_EQ(kombination.GetSegment(-1), nullptr);
}

// Acknowledging replaces each segment's properties with what the evaluation settled on. 101 with
// extras 1 gets {6}, 111 with {9, 2} gets {2, 5}, and the failing 401 gets none. The Changed bit
// and the reason go, but the error bit stays. For the device 50011, the property 9 is dropped.
TEST_F(KombinationEvaluateTest, AcknowledgedChangesAreNoLongerChanges)
{
    Make({{101, 1}, {111, 0, {9, 2}}, {401}});
    ASSERT_EQ(kombination.GetStateBits(), Changed | ErrorBit);
    kombination.AcknowledgeChanges();
    EXPECT_EQ(kombination.GetSegment(1)->Properties, (std::vector<std::int32_t>{6}));
    EXPECT_EQ(kombination.GetSegment(2)->Properties, (std::vector<std::int32_t>{2, 5}));
    EXPECT_TRUE(kombination.GetSegment(3)->Properties.empty());
    EXPECT_EQ(kombination.GetStateBits(), ErrorBit);
    EXPECT_EQ(kombination.GetSegment(2)->Reason, SegmentReason::None);

    kombination.SetType(2);
    kombination.SetInsertProgramme(11);
    kombination.GetSegment(1)->DeviceId = 50011;
    kombination.GetSegment(1)->Properties = {9};
    kombination.AcknowledgeChanges();
    EXPECT_TRUE(kombination.GetSegment(1)->Properties.empty());
}

} // namespace
