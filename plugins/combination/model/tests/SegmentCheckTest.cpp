// The segment check over the generated model catalogue.
#include "plugins/combination/model/Segment.h"
#include "plugins/combination/model/SegmentCheck.h"
#include "plugins/combination/model/SegmentCodes.h"
#include "plugins/combination/model/tests/ModelCatalog.h"

#include <gtest/gtest.h>

using namespace combination;

namespace {

using IdList = std::vector<std::int32_t>;
using Numbers = std::vector<std::string>;

// Base classes are constructed before members, so the ModelCatalog part has the catalogue open and
// the host registered before check is built.
class SegmentCheckTest : public ::testing::Test, protected ModelCatalog {
protected:
    // Starts from a fresh segment holding only device, extras and chosen properties. It runs one
    // check for the given programme and orientation and hands back every result field.
    CSegment Checked(std::int32_t programme, std::int32_t orientation, std::int32_t device, std::int32_t extras,
                     IdList properties)
    {
        CSegment segment;
        segment.DeviceId = device;
        segment.ExtrasMask = extras;
        segment.Properties = std::move(properties);
        check.Check(segment, programme, orientation);
        return segment;
    }

    // Built from the base's catalogue, strings and exe functions, which are ready by now.
    CSegmentCheck check{catalog, strings, exe};
};

TEST_F(SegmentCheckTest, StatusAndReasonOfEveryWayToFail)
{
    struct Case {
        const char* name;
        std::int32_t programme, orientation, device, extras;
        int status, reason;
    };
    // The rows follow the catalogue. 20009999 is the frame code of the K-311 variant and passes
    // even in the unknown programme 99 with extras 5. 401 is listed only for Tesvar. 777 has no
    // record. Programme 31 lists no frames. Extras 2 of 101 is vertical only, and extras 1 of 201
    // is horizontal only. 101 has no variant 3. The horizontal 201/1 row reports a change because
    // its variant sets property 8.
    const Case cases[] = {
        {"empty", 11, Vertical, 0, 0, SegmentStatus::Empty, SegmentReason::None},
        {"own frame of a device", 99, Vertical, 20009999, 5, SegmentStatus::Ok, SegmentReason::None},
        {"unknown programme", 99, Vertical, 101, 0, SegmentStatus::Error, SegmentReason::None},
        {"device of another programme", 11, Vertical, 401, 0, SegmentStatus::Error, SegmentReason::NotInProgramme},
        {"unknown device", 11, Vertical, 777, 0, SegmentStatus::Error, SegmentReason::NotInProgramme},
        {"frame in a programme without frames", 31, Vertical, 10000001, 0, SegmentStatus::Error,
         SegmentReason::NotInProgramme},
        {"variant only vertical", 11, Horizontal, 101, 2, SegmentStatus::Error, SegmentReason::NoVariant},
        {"variant only horizontal", 11, Vertical, 201, 1, SegmentStatus::Error, SegmentReason::NoVariant},
        {"extras without a variant", 11, Vertical, 101, 3, SegmentStatus::Error, SegmentReason::NoVariant},
        {"extras beyond the mask bits", 11, Vertical, 101, 0x40000000, SegmentStatus::Error, SegmentReason::NoVariant},
        {"vertical variant", 11, Vertical, 101, 2, SegmentStatus::Ok, SegmentReason::None},
        {"horizontal variant", 11, Horizontal, 201, 1, SegmentStatus::Ok, SegmentReason::PropertiesChanged},
        {"variant of both", 11, Horizontal, 101, 0, SegmentStatus::Ok, SegmentReason::None},
        {"complete device", 11, Vertical, 50011, 0, SegmentStatus::Ok, SegmentReason::None},
    };
    for (const Case& c : cases) {
        const CSegment segment = Checked(c.programme, c.orientation, c.device, c.extras, {});
        EXPECT_EQ(segment.Status, c.status) << c.name;
        EXPECT_EQ(segment.Reason, c.reason) << c.name;
        // A failed check, and the device's own frame, which has no variant of its own, must bring
        // no parts.
        if (c.status != SegmentStatus::Ok || c.device == 20009999) {
            EXPECT_TRUE(segment.Parts.empty()) << c.name;
        }
    }
}

TEST_F(SegmentCheckTest, AVariantBringsItsPartsTextsSpanAndFrameCodes)
{
    // Device 101 with extras 0 picks variant "Wechsel": two parts, one text and the default span
    // 1.
    CSegment segment = Checked(11, Vertical, 101, 0, {});
    EXPECT_EQ(Articles(segment.Parts), (Numbers{"E-101", "W-101"}));
    ASSERT_EQ(segment.DescriptionTexts.size(), 1u);
    std::string text;
    ASSERT_TRUE(catalog.ReadTextRecord(segment.DescriptionTexts[0], text));
    EXPECT_EQ(text, "Aus- oder Wechselschaltung");
    EXPECT_EQ(segment.Span, 1);

    // 301 has span 2. 311 brings both its frame code and span 2. 141 brings a frame addend of 10
    // and its note as a further text.
    segment = Checked(11, Vertical, 301, 0, {});
    EXPECT_EQ(segment.Span, 2);
    segment = Checked(11, Vertical, 311, 0, {});
    EXPECT_EQ(segment.FrameCode, 20009999);
    EXPECT_EQ(segment.Span, 2);
    segment = Checked(11, Vertical, 141, 0, {});
    EXPECT_EQ(segment.FrameAddend, 10);
    ASSERT_EQ(segment.FurtherTexts.size(), 1u);
    ASSERT_TRUE(catalog.ReadTextRecord(segment.FurtherTexts[0], text));
    // The literal is split because 'f' is a hex digit: "\xFCftung" would read \xFCf as a single
    // escape.
    EXPECT_EQ(text, "Rahmen mit L\xFC" "ftung");
    // Frame 10000001 with extras 1 is "Rahmen 1 beschriftet", so the frame and the label field
    // give two parts.
    EXPECT_EQ(Checked(11, Vertical, 10000001, 1, {}).Parts.size(), 2u);
}

TEST_F(SegmentCheckTest, ResolvesPropertiesAgainstTheChosenOnes)
{
    struct Case {
        const char* name;
        std::int32_t device, extras;
        IdList chosen;
        int reason;
        IdList set, unsettable, newlySet;
        int choice1, choice2;
        Numbers parts;
    };
    // Traced on the catalogue: Taster offers list 1/2. Choosing 2 leads to "Symbol Licht", whose
    // nested list 5/6 falls back to its first entry 5. Entry 5 maps to "-" and adds no part, so
    // the parts stay T-111 and S-2, with choice1 1 and choice2 0. Adding 6 picks Glimmlampe and
    // adds G-1. On 112, entry 2 of the first list is "-", so {2, 6} leaves only T-111 and G-1.
    const Case cases[] = {
        {"catalogue sets a property by itself", 101, 1, {}, 1, {}, {}, {6}, -1, -1, {"E-101", "W-102", "G-1"}},
        {"a chosen property the variant sets itself", 101, 1, {6}, 0, {6}, {}, {}, -1, -1, {"E-101", "W-102", "G-1"}},
        {"a property in no list", 101, 0, {9}, 1, {}, {9}, {}, -1, -1, {"E-101", "W-101"}},
        {"an id without a record is skipped", 101, 0, {12345}, 0, {}, {}, {}, -1, -1, {"E-101", "W-101"}},
        {"no choice takes the first entry", 111, 0, {}, 1, {}, {}, {1}, 0, -1, {"T-111", "S-1"}},
        {"nested list takes its first entry", 111, 0, {2}, 1, {2}, {}, {5}, 1, 0, {"T-111", "S-2"}},
        {"nested list with a choice", 111, 0, {6, 2}, 0, {6, 2}, {}, {}, 1, 1, {"T-111", "S-2", "G-1"}},
        {"two of one list: the first wins", 111, 0, {2, 1}, 1, {2}, {1}, {5}, 1, 0, {"T-111", "S-2"}},
        {"a property twice counts once", 111, 0, {1, 1}, 0, {1}, {}, {}, 0, -1, {"T-111", "S-1"}},
        {"second list", 112, 0, {2, 6}, 0, {2, 6}, {}, {}, 1, 1, {"T-111", "G-1"}},
        {"second list left to its first entry", 112, 0, {1}, 1, {1}, {}, {5}, 0, 0, {"T-111", "S-1"}},
    };
    // Every row uses programme 11, vertical, where each of these variants exists, so the status is
    // always Ok.
    for (const Case& c : cases) {
        const CSegment segment = Checked(11, Vertical, c.device, c.extras, c.chosen);
        EXPECT_EQ(segment.Status, SegmentStatus::Ok) << c.name;
        EXPECT_EQ(segment.Reason, c.reason) << c.name;
        EXPECT_EQ(Ids(segment.SetProperties), c.set) << c.name;
        EXPECT_EQ(Ids(segment.UnsettableProperties), c.unsettable) << c.name;
        EXPECT_EQ(Ids(segment.NewProperties), c.newlySet) << c.name;
        EXPECT_EQ(segment.Choice1, c.choice1) << c.name;
        EXPECT_EQ(segment.Choice2, c.choice2) << c.name;
        EXPECT_EQ(Articles(segment.Parts), c.parts) << c.name;
        // Check must not rewrite the input list. What it resolves is reported only in
        // SetProperties, UnsettableProperties and NewProperties.
        EXPECT_EQ(segment.Properties, c.chosen) << c.name << ": the chosen properties stay as stored";
    }
}

// One segment is reused. The first check leaves a changed reason and result lists behind, and the
// second must clear all of them.
TEST_F(SegmentCheckTest, ACheckStartsFromNothing)
{
    CSegment segment;
    segment.DeviceId = 111;
    segment.Properties = {9};
    check.Check(segment, 11, Vertical);
    ASSERT_EQ(segment.Reason, SegmentReason::PropertiesChanged);
    // With device 0 the check returns Empty. Every field from the first run must still have been
    // reset.
    segment.DeviceId = 0;
    check.Check(segment, 11, Vertical);
    EXPECT_EQ(segment.Status, SegmentStatus::Empty);
    EXPECT_EQ(segment.Reason, SegmentReason::None);
    EXPECT_TRUE(segment.Parts.empty());
    EXPECT_TRUE(segment.UnsettableProperties.empty());
    EXPECT_TRUE(segment.NewProperties.empty());
    EXPECT_EQ(segment.Choice1, -1);
}

} // namespace
