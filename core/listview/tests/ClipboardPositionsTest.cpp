/*
 * Tests the clipboard payload format on its own: a 32-bit version of 1, a 32-bit count, then each
 * position as a 32-bit size followed by that many bytes, all little-endian.
 * WriteClipboardPositions replaces whatever the stream held. ReadClipboardPositions returns
 * positions that lie inside the payload it is given and accepts bytes left over after them; on any
 * damage it fails and leaves the output vector empty. Positions are taken as stored, whether or
 * not they read as positions.
 */
#include "core/listview/ClipboardPositions.h"
#include "core/listview/tests/ListTestPlugIns.h"
#include "core/stream/DataBlock.h"
#include "core/stream/MemStream.h"
#include "core/stream/tests/SharedCopy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string Int32(std::int32_t value)
{
    // Cast to unsigned first so shifting a negative value is well defined; the bytes come out
    // lowest first.
    const auto u = static_cast<std::uint32_t>(value);
    return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8 & 0xFF), static_cast<char>(u >> 16 & 0xFF),
            static_cast<char>(u >> 24 & 0xFF)};
}

std::string Bytes(const CSharedBytes& bytes)
{
    return {reinterpret_cast<const char*>(bytes.GetData()), bytes.GetSize()};
}

std::string Bytes(const CMemStream& stream)
{
    return {reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength()};
}

CDataBlock Block(const std::string& bytes)
{
    CDataBlock block;
    block.SetData(bytes.data(), bytes.size());
    return block;
}

// The string is copied into shared bytes so the read positions have a payload to point into.
bool Read(const std::string& payload, std::vector<CSharedBytes>& positions)
{
    return ReadClipboardPositions(SharedCopy(CByteReader(payload.data(), payload.size())), positions);
}

TEST(ClipboardPositionsTest, WriterLaysOutVersionCountAndSizedBlocks)
{
    CMemStream stream;
    // Content written to the stream beforehand must not survive the write.
    stream.WriteString("old content goes");
    const CDataBlock first = Block("AB");
    const CDataBlock second = Block("XYZ");
    ASSERT_EQ(WriteClipboardPositions(stream, {first, second}), 1);
    const std::string expected("\x01\x00\x00\x00"
                               "\x02\x00\x00\x00"
                               "\x02\x00\x00\x00"
                               "AB"
                               "\x03\x00\x00\x00"
                               "XYZ",
                               21);
    // 21 bytes: 8 for version and count, then 4 plus 2 and 4 plus 3 for the two blocks.
    EXPECT_EQ(Bytes(stream), expected);

    // Rewriting the same stream with no positions leaves only version 1 and a count of 0.
    ASSERT_EQ(WriteClipboardPositions(stream, {}), 1);
    EXPECT_EQ(Bytes(stream), std::string("\x01\x00\x00\x00\x00\x00\x00\x00", 8));
}

TEST(ClipboardPositionsTest, ReaderTakesThePositionsInTheirOrderAsPartsOfThePayload)
{
    const std::string first = Bytes(listtest::Free("erste"));
    const std::string second = Bytes(listtest::Title("zweite"));
    const std::string payload = Int32(1) + Int32(2) + Int32(static_cast<int>(first.size())) + first +
                                Int32(static_cast<int>(second.size())) + second;
    std::vector<CSharedBytes> positions;
    ASSERT_TRUE(Read(payload, positions));
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(Bytes(positions[0]), first);
    EXPECT_EQ(Bytes(positions[1]), second);
    // The second lies after the first and its size in the payload's bytes, which outlived the reader's caller.
    EXPECT_EQ(positions[1].GetData(), positions[0].GetData() + first.size() + 4);

    // Bytes after the last position are left alone; no positions at all is a payload too.
    ASSERT_TRUE(Read(payload + "rest", positions));
    EXPECT_EQ(positions.size(), 2u);
    ASSERT_TRUE(Read(Int32(1) + Int32(0), positions));
    EXPECT_TRUE(positions.empty());
}

TEST(ClipboardPositionsTest, DamagedPayloadIsRefusedWhole)
{
    const std::string blob = Bytes(listtest::Free("gut"));
    const std::string good = Int32(static_cast<int>(blob.size())) + blob;
    const int size = static_cast<int>(blob.size());
    struct Case {
        const char* what;
        std::string payload;
    };
    // Each case damages the payload's structure: no bytes at all, a missing count, a version other
    // than 1, a negative or too large count, or a negative or too large size.
    const Case cases[] = {
        {"empty", ""},
        {"version only", Int32(1)},
        {"version 2", Int32(2) + Int32(1) + good},
        {"negative count", Int32(1) + Int32(-1) + good},
        {"count past the bytes", Int32(1) + Int32(1000000) + good},
        {"second position missing", Int32(1) + Int32(2) + good},
        {"negative size", Int32(1) + Int32(2) + good + Int32(-4) + blob},
        {"size past the bytes", Int32(1) + Int32(2) + good + Int32(size + 1) + blob},
    };
    for (const Case& c : cases) {
        // Starts with one element so the check sees that a refusal empties the vector.
        std::vector<CSharedBytes> positions(1);
        EXPECT_FALSE(Read(c.payload, positions)) << c.what;
        EXPECT_TRUE(positions.empty()) << c.what;
    }
}

TEST(ClipboardPositionsTest, PositionsAreTakenAsStoredWhetherTheyReadOrNot)
{
    // A project keeps whatever bytes its file held for a position; cut and pasted they must come back so.
    const std::string blob = Bytes(listtest::Free("gut"));
    // Three stored blobs: a truncated position, eight other bytes, and an empty one; each sits
    // between two good copies.
    const std::string cases[] = {blob.substr(0, blob.size() - 8), Int32(1) + Int32(3), std::string()};
    for (const std::string& stored : cases) {
        const std::string payload = Int32(1) + Int32(3) + Int32(static_cast<int>(blob.size())) + blob +
                                    Int32(static_cast<int>(stored.size())) + stored +
                                    Int32(static_cast<int>(blob.size())) + blob;
        std::vector<CSharedBytes> positions;
        ASSERT_TRUE(Read(payload, positions)) << stored.size();
        ASSERT_EQ(positions.size(), 3u);
        EXPECT_EQ(Bytes(positions[0]), blob);
        EXPECT_EQ(Bytes(positions[1]), stored);
        EXPECT_EQ(Bytes(positions[2]), blob);
    }
}

} // namespace
