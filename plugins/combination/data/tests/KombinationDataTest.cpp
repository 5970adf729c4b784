// The byte form of KombinationData for writers that are not the combination model.
#include "plugins/combination/data/KombinationData.h"

#include "core/stream/MemStream.h"
#include "plugins/common/tests/ByteBuilder.h"

#include <gtest/gtest.h>

using namespace combination;

namespace {

// Copies the stream's whole buffer into a string so that it can be compared with ByteBuilder's
// bytes.
std::string BytesOf(const CMemStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength());
}

TEST(KombinationDataTest, WritesTheFrameSlotAndOneSegmentPerGang)
{
    // Kind 1, horizontal, insert programme 1203 and frame programme −7. Three segments make the
    // gang byte 2, and the last, default segment is written as zeros with count 0.
    const KombinationData data{1, true, 1203, -7, {{10000002, 1, {}}, {101, 0x3FFFFFFF, {2, 0x01020304}}, {}}};
    CMemStream stream;
    // An int already in the stream shows that the write starts from an empty stream.
    stream.WriteInt(12345);
    ASSERT_TRUE(WriteKombinationData(stream, data));
    ByteBuilder expected;
    expected.Int(1).Byte(1).Byte(1).Int(1203).Int(-7).Byte(2);
    expected.Int(10000002).Int(1).Byte(0);
    expected.Int(101).Int(0x3FFFFFFF).Byte(2).Int(2).Int(0x01020304);
    expected.Int(0).Int(0).Byte(0);
    EXPECT_EQ(BytesOf(stream), expected.Bytes());

    KombinationData read;
    // The write left the position at the end, but the read still starts from the first byte.
    ASSERT_TRUE(ReadKombinationData(stream, read));
    EXPECT_EQ(read.Kind, 1);
    EXPECT_TRUE(read.Horizontal);
    EXPECT_EQ(read.FrameProgramme, -7);
    ASSERT_EQ(read.Segments.size(), 3u);
    EXPECT_EQ(read.Segments[1].Properties, (std::vector<std::int32_t>{2, 0x01020304}));
}

TEST(KombinationDataTest, RefusesToWriteWhatNoReaderTakesBack)
{
    // For a combination the frame slot is one of the segments, so segments(1) means 0 gangs and
    // segments(7) means 6.
    const auto segments = [](std::size_t count) { return std::vector<SegmentData>(count, SegmentData{101, 0, {}}); };
    struct Case {
        const char* name;
        KombinationData data;
    };
    const Case cases[] = {
        {"kind 3", {3, false, 1, 1, segments(2)}},
        {"combination without a frame slot", {1, false, 1, 1, segments(0)}},
        {"combination of 0 gangs", {1, false, 1, 1, segments(1)}},
        {"combination of 6 gangs", {1, false, 1, 1, segments(7)}},
        {"device of 2 gangs", {2, false, 1, 1, segments(3)}},
        {"256 properties", {2, false, 1, 1, {{}, {50001, 0, std::vector<std::int32_t>(256, 9)}}}},
    };
    for (const Case& c : cases) {
        CMemStream stream;
        // Even a refused write must leave the stream empty, with this int gone too.
        stream.WriteInt(7);
        EXPECT_FALSE(WriteKombinationData(stream, c.data)) << c.name;
        EXPECT_EQ(stream.GetLength(), 0u) << c.name;
    }
}

} // namespace
