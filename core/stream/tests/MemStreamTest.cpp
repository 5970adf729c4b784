/*
 * Tests of the memory stream against exact byte forms: values written and read back, damaged or
 * short input that must fail without reading past the end, seeks, overwrites and zero-filled gaps,
 * growth over a long stream, copies and moves, the checksum, and loading from blocks, bytes and
 * files. Most tests build a stream with StreamOf and compare its whole contents through Contents.
 */
#include "core/stream/MemStream.h"

#include "core/stream/DataBlock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// All bytes of the stream from the first, whatever its position.
Bytes Contents(const CMemStream& stream)
{
    return Bytes(stream.GetBuffer(), stream.GetBuffer() + stream.GetLength());
}

// A stream holding exactly these bytes, positioned at the start.
CMemStream StreamOf(const Bytes& bytes)
{
    CMemStream stream;
    stream.LoadFromBytes(bytes.data(), bytes.size());
    return stream;
}

} // namespace

TEST(MemStream, WritesLittleEndianValuesWithoutPadding)
{
    CMemStream stream;
    // Only the low byte of 0x1234 is stored.
    stream.WriteByte(0x1234);
    stream.WriteInt(-2);
    stream.WriteInt(0x01020304);
    stream.WriteDouble(1.5);
    stream.WriteString("Stk.");
    stream.WriteString("");
    // Each text is an int count followed by its bytes, so the empty text is only a zero count.
    const Bytes expected{0x34,
                         0xFE, 0xFF, 0xFF, 0xFF,
                         0x04, 0x03, 0x02, 0x01,
                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,
                         0x04, 0x00, 0x00, 0x00, 'S', 't', 'k', '.',
                         0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(expected, Contents(stream));
    EXPECT_EQ(expected.size(), stream.GetPosition());
}

TEST(MemStream, ReadsBackWhatItWrote)
{
    CMemStream stream;
    stream.WriteByte(0xE4);
    stream.WriteInt(-123456);
    stream.WriteDouble(-0.1);
    // Bytes above 127 go through the stream unchanged.
    stream.WriteString("Schalter \xE4\xF6\xFC");
    stream.WriteString("");
    stream.SeekToBegin();

    std::uint8_t byte = 0;
    int number = 0;
    double value = 0;
    std::string text = "old", empty = "old";
    EXPECT_TRUE(stream.ReadByte(byte));
    EXPECT_TRUE(stream.ReadInt(number));
    EXPECT_TRUE(stream.ReadDouble(value));
    EXPECT_TRUE(stream.ReadString(text));
    EXPECT_TRUE(stream.ReadString(empty));
    EXPECT_EQ(0xE4, byte);
    EXPECT_EQ(-123456, number);
    EXPECT_EQ(-0.1, value);
    EXPECT_EQ("Schalter \xE4\xF6\xFC", text);
    EXPECT_EQ("", empty);
    EXPECT_EQ(0u, stream.Remaining());
}

TEST(MemStream, StringWithZeroByteEndsThereButConsumesAllBytes)
{
    // The count 5 covers 'a', 'b', 0, 'c' and 'd': the text stops at the zero, but the position
    // moves past all five, so the next int read is 7.
    CMemStream stream = StreamOf({5, 0, 0, 0, 'a', 'b', 0, 'c', 'd', 7, 0, 0, 0});
    std::string text;
    int next = 0;
    EXPECT_TRUE(stream.ReadString(text));
    EXPECT_EQ("ab", text);
    EXPECT_TRUE(stream.ReadInt(next));
    EXPECT_EQ(7, next);
}

TEST(MemStream, DamagedStringCountsAreReportedAndNeverReadPastTheEnd)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::string text;
    };
    // With a count of 9 only four bytes follow, and the text still stops at their zero; in the
    // last case the count itself has only two of its four bytes, so the text is not touched.
    const Case cases[] = {
        {"count past the end gives the rest", {9, 0, 0, 0, 'a', 'b', 0, 'c'}, "ab"},
        {"negative count gives the empty text", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}, ""},
        {"count cut short", {1, 0}, "unchanged"},
    };
    for (const Case& c : cases) {
        CMemStream stream = StreamOf(c.bytes);
        std::string text = "unchanged";
        EXPECT_FALSE(stream.ReadString(text)) << c.name;
        EXPECT_EQ(c.text, text) << c.name;
    }
}

TEST(MemStream, ShortReadKeepsTargetAndMovesToTheEnd)
{
    CMemStream stream = StreamOf({1, 2, 3});
    int number = 42;
    double value = 2.5;
    // Three bytes cannot make an int: the read fails, keeps 42 and moves to the end at 3.
    EXPECT_FALSE(stream.ReadInt(number));
    EXPECT_EQ(42, number);
    EXPECT_EQ(3u, stream.GetPosition());
    stream.SeekToBegin();
    EXPECT_FALSE(stream.ReadDouble(value));
    EXPECT_EQ(2.5, value);
    std::uint8_t byte = 9;
    // After the failed double the position is already at the end, so even one byte cannot be read.
    EXPECT_FALSE(stream.ReadByte(byte));
    EXPECT_EQ(9, byte);
}

TEST(MemStream, ZeroTerminatedStringStopsAtZeroOrEnd)
{
    CMemStream stream = StreamOf({'a', 'b', 0, 'c', 'd'});
    std::string text = "old";
    EXPECT_TRUE(stream.ReadZeroTerminatedString(text));
    EXPECT_EQ("ab", text);
    EXPECT_EQ(3u, stream.GetPosition());
    // No zero follows "cd": the read gives the rest but reports false; the next read finds no
    // bytes at all.
    EXPECT_FALSE(stream.ReadZeroTerminatedString(text));
    EXPECT_EQ("cd", text);
    EXPECT_FALSE(stream.ReadZeroTerminatedString(text));
    EXPECT_EQ("", text);
}

TEST(MemStream, WritesOverwriteAtThePosition)
{
    CMemStream stream;
    stream.WriteInt(1);
    stream.WriteInt(2);
    stream.Seek(0);
    // Overwrites the first four bytes; the length stays 8.
    stream.WriteInt(0x0A0B0C0D);
    EXPECT_EQ((Bytes{0x0D, 0x0C, 0x0B, 0x0A, 2, 0, 0, 0}), Contents(stream));
    EXPECT_EQ(4u, stream.GetPosition());
    EXPECT_TRUE(stream.Seek(2, CMemStream::SeekFrom::Current));
    EXPECT_EQ(6u, stream.GetPosition());
    // 6 - 7 would lie before the start, so nothing moves.
    EXPECT_FALSE(stream.Seek(-7, CMemStream::SeekFrom::Current));
    EXPECT_EQ(6u, stream.GetPosition());
    // From the end at 8, -1 gives 7.
    EXPECT_TRUE(stream.Seek(-1, CMemStream::SeekFrom::End));
    EXPECT_EQ(7u, stream.GetPosition());
    // Shortening to zero draws the position back to 0 as well.
    stream.SetLength(0);
    EXPECT_EQ(0u, stream.GetLength());
    EXPECT_EQ(0u, stream.GetPosition());
}

TEST(MemStream, WritingPastTheEndFillsTheGapWithZerosAlsoInMemoryUsedBefore)
{
    CMemStream stream;
    stream.WriteInt(-1);
    stream.WriteInt(-1);
    stream.Seek(2);
    stream.SetLength(2);
    stream.Seek(5);
    // The position lies past the end, so bytes 2 to 4 become zeros, although that memory held 0xFF
    // before.
    stream.WriteByte(7);
    EXPECT_EQ((Bytes{0xFF, 0xFF, 0, 0, 0, 7}), Contents(stream));
    stream.SetLength(1);
    // Lengthening with SetLength also gives zeros, not the 0xFF that lay there before.
    stream.SetLength(4);
    EXPECT_EQ((Bytes{0xFF, 0, 0, 0}), Contents(stream));
}

// The memory grows by several steps of 1024 bytes at once: a long stream keeps every byte and moves to
// new memory only now and then, not for every step.
TEST(MemStream, LongStreamsKeepEveryByteAndMoveOnlyNowAndThen)
{
    CMemStream stream;
    const unsigned char* memory = nullptr;
    int moves = 0;
    // 100000 ints make 400000 bytes, about 391 steps of 1024 bytes; fewer than 40 moves shows that
    // several steps are taken at once.
    for (int i = 0; i < 100000; ++i) {
        stream.WriteInt(i);
        // A changed buffer address counts as a move to new memory.
        if (stream.GetBuffer() != memory) {
            memory = stream.GetBuffer();
            ++moves;
        }
    }
    EXPECT_LT(moves, 40);
    ASSERT_EQ(400000u, stream.GetLength());
    stream.SeekToBegin();
    for (int i = 0; i < 100000; ++i) {
        int value = -1;
        ASSERT_TRUE(stream.ReadInt(value));
        ASSERT_EQ(i, value);
    }
}

TEST(MemStream, CopiesAndMovesKeepBytesAndPosition)
{
    CMemStream stream;
    stream.WriteInt(1);
    stream.WriteInt(2);
    stream.Seek(4);
    CMemStream copy(stream);
    CMemStream assigned;
    assigned.WriteString("earlier");
    assigned = stream;
    stream.SeekToBegin();
    // Writing into the source after copying must not reach the copies.
    stream.WriteInt(9);
    for (const CMemStream* other : {&copy, &assigned}) {
        EXPECT_EQ((Bytes{1, 0, 0, 0, 2, 0, 0, 0}), Contents(*other));
        EXPECT_EQ(4u, other->GetPosition());
    }

    CMemStream moved(std::move(copy));
    EXPECT_EQ(8u, moved.GetLength());
    EXPECT_EQ(4u, moved.GetPosition());
    EXPECT_EQ(0u, copy.GetLength());
    assigned = std::move(moved);
    EXPECT_EQ((Bytes{1, 0, 0, 0, 2, 0, 0, 0}), Contents(assigned));
    EXPECT_EQ(0u, moved.GetLength());
}

TEST(MemStream, ChecksumIsTheUninvertedCrcStartedAtZero)
{
    CMemStream stream;
    stream.Write("xyabc", 5);
    stream.Seek(1);
    // The position stays at 1 while the checksum covers "abc".
    EXPECT_EQ(0xCA6598D0u, stream.Crc32(2));
    EXPECT_EQ(1u, stream.GetPosition());
    // An offset at the end, past it or into an empty stream gives 0.
    EXPECT_EQ(0u, stream.Crc32(5));
    EXPECT_EQ(0u, stream.Crc32(100));
    EXPECT_EQ(0u, CMemStream().Crc32(0));
    CMemStream single;
    single.WriteByte(1);
    EXPECT_EQ(0x77073096u, single.Crc32(0));
}

TEST(MemStream, BlockCopiesStartAtTheFirstByte)
{
    CMemStream stream;
    stream.WriteInt(77);
    stream.WriteString("x");
    CDataBlock block;
    ASSERT_EQ(1, stream.CopyToBlock(block));
    // 4 bytes of int, 4 of count and 1 of text give 9.
    EXPECT_EQ(9, block.GetSize());
    EXPECT_EQ(stream.GetLength(), stream.GetPosition());

    CMemStream copy;
    copy.WriteInt(5);
    // The earlier 5 is replaced and the stream rewound, so the first int read is 77.
    EXPECT_EQ(1, copy.LoadFromBlock(block));
    int number = 0;
    ASSERT_TRUE(copy.ReadInt(number));
    EXPECT_EQ(77, number);
    EXPECT_EQ(9u, copy.GetLength());
}

TEST(MemStream, EmptyStreamCopiesToAnEmptyBlock)
{
    CMemStream stream;
    CDataBlock block;
    block.SetData("abc", 3);
    // An empty stream still succeeds, leaving the block empty rather than with "abc".
    EXPECT_EQ(1, stream.CopyToBlock(block));
    EXPECT_EQ(0, block.GetSize());
}

TEST(MemStream, LoadsItsOwnBytes)
{
    CMemStream stream;
    stream.Write("abcdef", 6);
    // The source lies in the stream's own bytes.
    stream.LoadFromBytes(stream.GetBuffer() + 2, 3);
    std::string text(3, ' ');
    // Ten bytes are asked for, but only the three loaded remain.
    EXPECT_EQ(3u, stream.Read(text.data(), 10));
    EXPECT_EQ("cde", text);
}

TEST(MemStream, LoadsAWholeFile)
{
    const auto path = std::filesystem::path(PLAVORA_TEST_BINARY_DIR) / "memstream-file.bin";
    std::ofstream(path, std::ios::binary) << "KWTR";
    CMemStream stream;
    stream.WriteInt(1);
    ASSERT_EQ(1, stream.LoadFromFile(path));
    EXPECT_EQ(4u, stream.GetLength());
    EXPECT_EQ(0u, stream.GetPosition());
    // A missing file returns 0 and keeps the four bytes loaded before.
    EXPECT_EQ(0, stream.LoadFromFile(path.string() + ".missing"));
    EXPECT_EQ(4u, stream.GetLength());
    std::filesystem::remove(path);
}
