/*
 * Checks the title private data format on CMemStream: a version int, then length-prefixed text,
 * then for version 2 a level int. Reading must refuse unknown versions and short bytes without
 * touching its outputs.
 */
#include "core/stream/MemStream.h"
#include "plugins/common/tests/ByteBuilder.h"
#include "plugins/simple/title/TitelData.h"

#include <gtest/gtest.h>

namespace {

CMemStream StreamOf(const std::string& bytes)
{
    CMemStream stream;
    stream.LoadFromBytes(bytes.data(), bytes.size());
    return stream;
}

TEST(TitelData, WritesVersionTwoTextAndLevel)
{
    CMemStream stream;
    stream.WriteInt(77);
    // 77 was written first, yet the buffer afterwards holds only the title data, so WriteTitelData
    // starts the stream afresh.
    WriteTitelData(stream, "Verteilung \xD6G", 3);
    const std::string expected = ByteBuilder().Int(2).String("Verteilung \xD6G").Int(3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength()), expected);
    // That is 4 bytes of version, 4 of text length, 13 single bytes of text with \xD6 as one byte,
    // and 4 of level.
    EXPECT_EQ(expected.size(), 4u + 4u + 13u + 4u);
}

TEST(TitelData, ReadsEveryKnownVersion)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        int level;
    };
    const Case cases[] = {
        {"version 0", ByteBuilder().Int(0).String("Keller"), "Keller", 0},
        {"version 1", ByteBuilder().Int(1).String("Keller"), "Keller", 0},
        {"version 2", ByteBuilder().Int(2).String("Keller").Int(4), "Keller", 4},
        {"empty text", ByteBuilder().Int(2).String("").Int(0), "", 0},
    };
    for (const Case& c : cases) {
        CMemStream stream = StreamOf(c.bytes);
        // The read still succeeds after a seek to the end, so ReadTitelData reads from the start
        // of the stream.
        stream.SeekToEnd();
        std::string text = "old";
        int level = 99;
        ASSERT_TRUE(ReadTitelData(stream, text, level)) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(level, c.level) << c.name;
    }
}

TEST(TitelData, RefusesOtherVersionsAndShortBytes)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cut case claims 8 text bytes but holds only 3; the last case lacks the level that
    // version 2 requires.
    const Case cases[] = {
        {"version 3", ByteBuilder().Int(3).String("x").Int(1)},
        {"version -1", ByteBuilder().Int(-1).String("x").Int(1)},
        {"no bytes", ""},
        {"text cut short", ByteBuilder().Int(1).Int(8).Raw("abc")},
        {"level missing", ByteBuilder().Int(2).String("x")},
    };
    for (const Case& c : cases) {
        CMemStream stream = StreamOf(c.bytes);
        std::string text = "old";
        int level = 99;
        EXPECT_FALSE(ReadTitelData(stream, text, level)) << c.name;
        // A failed read leaves both outputs as they were.
        EXPECT_EQ(text, "old") << c.name;
        EXPECT_EQ(level, 99) << c.name;
    }
}

} // namespace
