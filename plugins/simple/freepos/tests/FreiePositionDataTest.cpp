/*
 * Tests of the private data's write and read. They check the exact byte order written, that
 * reading touches only the private fields, and that a wrong version or short bytes are refused
 * without changing the record.
 */
#include "core/stream/MemStream.h"
#include "plugins/common/tests/ByteBuilder.h"
#include "plugins/simple/freepos/FreiePositionData.h"

#include <gtest/gtest.h>

namespace {

// Copies the hand-built bytes into a stream, as a stored blob would be read.
CMemStream StreamOf(const std::string& bytes)
{
    CMemStream stream;
    stream.LoadFromBytes(bytes.data(), bytes.size());
    return stream;
}

TEST(FreiePositionData, WritesTheTableInOrder)
{
    FreiePositionData record;
    record.Quantity = 3; // not in the private data
    record.Unit = "Stk.";
    record.ArticleNr = "L-100";
    record.Description = "Leuchte Flur";
    record.Price = 12.5;
    record.Extra = 1;
    record.Orderable = true;
    record.ManualNrFlag = 1; // not in the private data
    record.ManualNr = "7";
    CMemStream stream;
    WriteFreiePositionData(stream, record);
    const std::string expected =
        ByteBuilder().Int(1).String("Stk.").String("L-100").String("Leuchte Flur").Double(12.5).Int(1).Byte(1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength()), expected);
    // Holds the last 13 bytes, the 8-byte price, 4-byte Extra and one Orderable byte, to exact
    // values, so a change in width or order of these fields fails.
    EXPECT_EQ(expected.substr(expected.size() - 13),
              std::string("\x00\x00\x00\x00\x00\x00\x29\x40\x01\x00\x00\x00\x01", 13));
}

TEST(FreiePositionData, ReadsThePrivateFieldsOnly)
{
    // The Orderable byte is 2 rather than 1, to show that any non-zero byte reads as true.
    CMemStream stream = StreamOf(ByteBuilder().Int(1).String("m").String("K1").String("Kabel").Double(2.25).Int(1).Byte(2));
    FreiePositionData record;
    record.Quantity = 4;
    record.ManualNr = "9";
    ASSERT_TRUE(ReadFreiePositionData(stream, record));
    EXPECT_EQ(record.Unit, "m");
    EXPECT_EQ(record.ArticleNr, "K1");
    EXPECT_EQ(record.Description, "Kabel");
    EXPECT_EQ(record.Price, 2.25);
    EXPECT_EQ(record.Extra, 1);
    EXPECT_TRUE(record.Orderable); // any byte but 0
    // Quantity and ManualNr keep their earlier values, proving the read touches only the private
    // fields.
    EXPECT_EQ(record.Quantity, 4);
    EXPECT_EQ(record.ManualNr, "9");
}

TEST(FreiePositionData, RefusesOtherVersionsAndShortBytes)
{
    // A valid blob from which every broken case below is cut.
    const std::string whole = ByteBuilder().Int(1).String("m").String("").String("x").Double(1).Int(1).Byte(0);
    // Versions 0 and 2 keep the valid rest after the 4-byte version; then the blob without its
    // last byte, the first 10 bytes, and no bytes at all, which fails already at the version read.
    const std::string cases[] = {
        ByteBuilder().Int(0).Raw(whole.substr(4)),
        ByteBuilder().Int(2).Raw(whole.substr(4)),
        whole.substr(0, whole.size() - 1),
        whole.substr(0, 10),
        "",
    };
    for (const std::string& bytes : cases) {
        CMemStream stream = StreamOf(bytes);
        FreiePositionData record;
        record.Unit = "old";
        EXPECT_FALSE(ReadFreiePositionData(stream, record)) << bytes.size();
        // Unit stays "old", showing that a refused read writes no field at all, not even those
        // read before the failure.
        EXPECT_EQ(record.Unit, "old");
    }
}

} // namespace
