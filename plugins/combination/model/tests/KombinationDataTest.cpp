// KombinationData against bytes written out field by field.
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/model/Segment.h"
#include "plugins/combination/model/tests/ModelCatalog.h"

#include "core/stream/MemStream.h"
#include "plugins/common/tests/ByteBuilder.h"

#include <gtest/gtest.h>

using namespace combination;

namespace {

// Copies the stream's buffer up to its length into a string, so whole byte sequences can be
// compared with EXPECT_EQ.
std::string BytesOf(const CMemStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength());
}

CMemStream StreamOf(const std::string& bytes)
{
    CMemStream stream;
    stream.LoadFromBytes(bytes.data(), bytes.size());
    return stream;
}

// A segment as stored: device id, extras mask, int8 count and the property ids.
ByteBuilder& Segment(ByteBuilder& bytes, std::int32_t device, std::int32_t extras, std::vector<std::int32_t> ids)
{
    // The count is a single byte, so a segment takes 9 + 4·n bytes. With ids {2, 6, 0x01020304}
    // that is 9 + 12 = 21.
    bytes.Int(device).Int(extras).Byte(static_cast<int>(ids.size()));
    for (const std::int32_t id : ids)
        bytes.Int(id);
    return bytes;
}

// Version, kind, orientation byte, insert and frame programme, gangs.
ByteBuilder Head(int kind, int orientation, std::int32_t insert, std::int32_t frame, int gangs)
{
    ByteBuilder bytes;
    // 4 + 1 + 1 + 4 + 4 + 1 = 15 bytes. Version 1 is written here; version 2 is refused further
    // down.
    bytes.Int(1).Byte(kind).Byte(orientation).Int(insert).Int(frame).Byte(gangs);
    return bytes;
}

// Takes katalog, strings, exe and messages from ModelCatalog, so each test works on the model
// catalogue with a new CKombination.
class KombinationDataTest : public ::testing::Test, protected ModelCatalog {
protected:
    CKombination kombination{katalog, strings, exe};
};

// Two gangs store three segments: the frame slot and gangs 1 and 2. Gang 2 is never set and is
// written as device 0, extras 0 and no ids. The 54 bytes are the 15-byte head, 9 for the frame, 21
// for gang 1 and 9 for gang 2.
TEST_F(KombinationDataTest, WritesACombinationFieldByField)
{
    kombination.SetType(1);
    ASSERT_TRUE(kombination.SetGangs(2));
    // Horizontal is written as orientation byte 1.
    kombination.SetOrientation(Horizontal);
    kombination.SetInsertProgramme(1203);
    kombination.SetFrameProgramme(-7);
    kombination.GetSegment(0)->DeviceId = 10000002;
    kombination.GetSegment(0)->ExtrasMask = 1;
    kombination.GetSegment(1)->DeviceId = 101;
    kombination.GetSegment(1)->ExtrasMask = 0x3FFFFFFF;
    // A value with four different bytes checks that WriteData and ByteBuilder::Int lay out an
    // int32 in the same byte order.
    kombination.GetSegment(1)->Properties = {2, 6, 0x01020304};
    kombination.GetSegment(3)->DeviceId = 999; // beyond the gangs: not stored

    CMemStream stream;
    // The int written first is absent from the expected bytes, so WriteData is expected to replace
    // what the stream held rather than append to it.
    stream.WriteInt(12345);
    ASSERT_TRUE(kombination.WriteData(stream));

    ByteBuilder expected = Head(1, 1, 1203, -7, 2);
    Segment(expected, 10000002, 1, {});
    Segment(expected, 101, 0x3FFFFFFF, {2, 6, 0x01020304});
    Segment(expected, 0, 0, {});
    EXPECT_EQ(BytesOf(stream), expected.Bytes());
    EXPECT_EQ(expected.Bytes().size(), 15u + 9u + 21u + 9u);
}

// A complete device is stored as kind 2 with one gang and two segments: an empty frame slot and
// the device. The unset orientation and frame programme are written as 0.
TEST_F(KombinationDataTest, WritesACompleteDeviceWithItsTwoSlots)
{
    kombination.SetType(2);
    kombination.SetInsertProgramme(3001);
    kombination.GetSegment(1)->DeviceId = 50010;
    kombination.GetSegment(1)->Properties = {8};

    CMemStream stream;
    ASSERT_TRUE(kombination.WriteData(stream));
    ByteBuilder expected = Head(2, 0, 3001, 0, 1);
    Segment(expected, 0, 0, {});
    Segment(expected, 50010, 0, {8});
    EXPECT_EQ(BytesOf(stream), expected.Bytes());
}

TEST_F(KombinationDataTest, ReadsEveryField)
{
    ByteBuilder bytes = Head(1, 7, 1203, 1210, 3);
    Segment(bytes, 0, 1, {});
    Segment(bytes, 101, 2, {2, 6});
    Segment(bytes, 0, 0, {});
    Segment(bytes, 111, 0, {7});
    bytes.Raw("trailing bytes are not looked at");
    CMemStream stream = StreamOf(bytes);
    // The stream is left at its end and ReadData is still expected to succeed, so reading has to
    // start from the beginning of the stream.
    stream.SeekToEnd();

    ASSERT_TRUE(kombination.ReadData(stream));
    EXPECT_TRUE(kombination.IsKombination());
    EXPECT_EQ(kombination.GetOrientation(), Horizontal); // any nonzero byte
    EXPECT_EQ(kombination.GetInsertProgramme(), 1203);
    EXPECT_EQ(kombination.GetFrameProgramme(), 1210);
    EXPECT_EQ(kombination.GetGangs(), 3);
    // A combination keeps six slots, the frame plus five gangs, even with three stored gangs.
    // Slots past the gangs read as empty, as slot 4 shows.
    EXPECT_EQ(kombination.GetSegmentCount(), 6);
    EXPECT_TRUE(kombination.IsWithoutFrame()); // frame slot 0
    EXPECT_EQ(kombination.GetSegment(0)->ExtrasMask, 1);
    EXPECT_EQ(kombination.GetSegment(1)->DeviceId, 101);
    EXPECT_EQ(kombination.GetSegment(1)->ExtrasMask, 2);
    EXPECT_EQ(kombination.GetSegment(1)->Properties, (std::vector<std::int32_t>{2, 6}));
    EXPECT_EQ(kombination.GetSegment(3)->Properties, (std::vector<std::int32_t>{7}));
    EXPECT_EQ(kombination.GetSegment(4)->DeviceId, 0);

    // A second read into the same object replaces its kind, orientation and slots. Orientation
    // byte 0 reads as Vertical, and a nonzero frame-slot device means the combination has a frame.
    ByteBuilder vertical = Head(2, 0, 3001, 0, 1);
    Segment(vertical, 10000001, 0, {});
    Segment(vertical, 50010, 0, {});
    stream = StreamOf(vertical);
    ASSERT_TRUE(kombination.ReadData(stream));
    EXPECT_TRUE(kombination.IsDevice());
    EXPECT_EQ(kombination.GetOrientation(), Vertical);
    EXPECT_FALSE(kombination.IsWithoutFrame());
    EXPECT_EQ(kombination.GetSegmentCount(), 2);
    EXPECT_EQ(kombination.GetSegment(1)->DeviceId, 50010);
}

TEST_F(KombinationDataTest, WhatWasReadIsWrittenAgainUnchanged)
{
    // Segment i carries i copies of i as property ids, so every count from 1 to 5 makes a round
    // trip.
    ByteBuilder bytes = Head(1, 1, 1203, 1210, 5);
    Segment(bytes, 10000005, 1, {});
    for (int i = 1; i <= 5; ++i)
        Segment(bytes, 100 + i, i, std::vector<std::int32_t>(static_cast<std::size_t>(i), i));
    CMemStream in = StreamOf(bytes);
    ASSERT_TRUE(kombination.ReadData(in));
    CMemStream out;
    ASSERT_TRUE(kombination.WriteData(out));
    EXPECT_EQ(BytesOf(out), bytes.Bytes());
}

// Each bad input must fail and leave the combination exactly as the good read before it left it.
// Rewriting it and comparing with the good bytes shows this, so a failed ReadData is expected to
// change nothing.
TEST_F(KombinationDataTest, RefusesDataThatDoesNotFitItsKind)
{
    const auto withSegments = [](ByteBuilder head, int segments) {
        for (int i = 0; i < segments; ++i)
            Segment(head, 101, 0, {1});
        return head.Bytes();
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The version-2 input is padded with 18 zero bytes, which is two empty segments, so only its
    // version can be the reason it is refused. Combination gang counts outside 1 to 5 and device
    // counts other than 1 fail. "segment missing" has two segments where two gangs need three.
    // "properties cut short" announces 255 ids but holds one. "count missing" stops after the
    // device's extras.
    const Case cases[] = {
        {"version 2", ByteBuilder().Int(2).Byte(1).Byte(0).Int(1).Int(1).Byte(1).Bytes() + std::string(18, '\0')},
        {"kind 3", withSegments(Head(3, 0, 1, 1, 1), 2)},
        {"kind 0", withSegments(Head(0, 0, 1, 1, 1), 2)},
        {"combination of 0 gangs", withSegments(Head(1, 0, 1, 1, 0), 1)},
        {"combination of 6 gangs", withSegments(Head(1, 0, 1, 1, 6), 7)},
        {"combination of 255 gangs", withSegments(Head(1, 0, 1, 1, 255), 256)},
        {"device of 2 gangs", withSegments(Head(2, 0, 1, 1, 2), 3)},
        {"device of 0 gangs", withSegments(Head(2, 0, 1, 1, 0), 1)},
        {"header cut short", Head(1, 0, 1, 1, 1).Bytes().substr(0, 14)},
        {"segment missing", withSegments(Head(1, 0, 1, 1, 2), 2)},
        {"properties cut short", Head(1, 0, 1, 1, 1).Int(0).Int(0).Byte(0).Int(101).Int(0).Byte(255).Int(1).Bytes()},
        {"count missing", Head(2, 0, 1, 1, 1).Int(0).Int(0).Byte(0).Int(50001).Int(0).Bytes()},
        {"no bytes", ""},
    };
    ByteBuilder good = Head(1, 0, 77, 78, 1);
    Segment(good, 10000001, 0, {});
    Segment(good, 101, 0, {4});
    for (const Case& c : cases) {
        // Every case starts from the same good state, so any change made by a failed read would
        // show in the comparison below.
        CMemStream stream = StreamOf(good);
        ASSERT_TRUE(kombination.ReadData(stream));
        stream = StreamOf(c.bytes);
        EXPECT_FALSE(kombination.ReadData(stream)) << c.name;
        CMemStream after;
        ASSERT_TRUE(kombination.WriteData(after)) << c.name;
        EXPECT_EQ(BytesOf(after), good.Bytes()) << c.name << ": the combination changed";
    }
}

// The property count is one byte: 255 ids make the round trip, while a 256th makes WriteData
// refuse. The second combination reads from the same stream without a rewind.
TEST_F(KombinationDataTest, A255thPropertyIsStoredButNotA256th)
{
    kombination.SetType(1);
    CSegment& insert = *kombination.GetSegment(1);
    insert.Properties.assign(255, 9);
    CMemStream stream;
    ASSERT_TRUE(kombination.WriteData(stream));
    CKombination read{katalog, strings, exe};
    ASSERT_TRUE(read.ReadData(stream));
    EXPECT_EQ(read.GetSegment(1)->Properties.size(), 255u);

    insert.Properties.push_back(9);
    EXPECT_FALSE(kombination.WriteData(stream));
}

// Type 3 is unknown. It shows one message and leaves no slots, so GetSegment(0) is null, gangs
// cannot be set, nothing is written and Evaluate sets no state bits.
TEST_F(KombinationDataTest, AnUnknownTypeHasNoSegmentsAndIsNotWritten)
{
    kombination.SetType(3);
    EXPECT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(kombination.GetSegmentCount(), 0);
    EXPECT_EQ(kombination.GetSegment(0), nullptr);
    EXPECT_FALSE(kombination.SetGangs(1));
    CMemStream stream;
    EXPECT_FALSE(kombination.WriteData(stream));
    kombination.Evaluate();
    EXPECT_EQ(kombination.GetStateBits(), 0);
}

} // namespace
