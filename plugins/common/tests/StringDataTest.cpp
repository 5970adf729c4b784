/*
 * Checks the single-text private data byte by byte. Encoding drops earlier contents and writes
 * version 1 with a counted text. Decoding starts at the first byte whatever the stream position.
 * Every unreadable input returns 0 and leaves the text untouched.
 */
#include "core/stream/MemStream.h"
#include "plugins/common/StringData.h"
#include "plugins/common/tests/ByteBuilder.h"

#include <gtest/gtest.h>

namespace {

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

TEST(StringData, EncodesVersionOneAndTheText)
{
    CMemStream stream;
    stream.WriteString("old contents are dropped");
    EXPECT_EQ(EncodeStringData(stream, "Steckdose \xE4"), 1);
    // The text is 11 bytes, so 4 for the version, 4 for the count and 11 for the text make 19.
    EXPECT_EQ(BytesOf(stream), std::string("\x01\x00\x00\x00\x0B\x00\x00\x00Steckdose \xE4", 19));
}

TEST(StringData, EncodesTheEmptyTextAsCountZero)
{
    CMemStream stream;
    EncodeStringData(stream, "");
    // The empty text still writes its count, so the output is the version and a zero count, 8
    // bytes.
    EXPECT_EQ(BytesOf(stream), std::string("\x01\x00\x00\x00\x00\x00\x00\x00", 8));
}

TEST(StringData, DecodesFromTheStartWhateverThePosition)
{
    CMemStream stream = StreamOf(ByteBuilder().Int(1).String("Hinweis"));
    // Seeking to the end first shows that decoding rewinds and does not read from the current
    // position.
    stream.SeekToEnd();
    std::string text = "before";
    EXPECT_EQ(DecodeStringData(stream, &text), 1);
    EXPECT_EQ(text, "Hinweis");
}

TEST(StringData, RefusesWhatItCannotRead)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"version 0", ByteBuilder().Int(0).String("x")},
        {"version 2", ByteBuilder().Int(2).String("x")},
        {"no bytes", ""},
        {"version cut short", std::string("\x01\x00", 2)},
        {"no text", ByteBuilder().Int(1)},
        {"text cut short", ByteBuilder().Int(1).Int(10).Raw("abc")},
    };
    for (const Case& c : cases) {
        CMemStream stream = StreamOf(c.bytes);
        std::string text = "unchanged";
        EXPECT_EQ(DecodeStringData(stream, &text), 0) << c.name;
        EXPECT_EQ(text, "unchanged") << c.name;
    }
    CMemStream stream = StreamOf(ByteBuilder().Int(1).String("x"));
    EXPECT_EQ(DecodeStringData(stream, nullptr), 0);
}

} // namespace
