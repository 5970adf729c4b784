/*
 * Tests that CReplyBuffer answers with the pointer and size of its own copy of a stream, renewed
 * on each Answer, and that it writes neither place when one of them is null.
 */
#include "core/stream/MemStream.h"
#include "plugins/common/ReplyBuffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string At(ExeArg data, int size)
{
    return std::string(ExeArgPointer<const char>(data), static_cast<std::size_t>(size));
}

TEST(ReplyBuffer, AnswersWithItsOwnCopyUntilTheNextAnswer)
{
    CReplyBuffer reply;
    CMemStream stream;
    stream.WriteString("abc");
    ExeArg data = 0;
    int size = 0;
    ASSERT_TRUE(reply.Answer(stream, &data, &size));
    // A counted string: the four-byte little-endian count 3, then abc, 7 bytes in all.
    EXPECT_EQ(At(data, size), std::string("\x03\x00\x00\x00" "abc", 7));
    EXPECT_NE(ExeArgPointer<const unsigned char>(data), stream.GetBuffer());

    stream.WriteInt(9);
    ASSERT_TRUE(reply.Answer(stream, &data, &size));
    // Eleven bytes: the earlier seven plus the int appended at the stream's end.
    EXPECT_EQ(size, 11);
}

TEST(ReplyBuffer, LeavesThePlacesAloneWithoutBoth)
{
    CReplyBuffer reply;
    CMemStream stream;
    stream.WriteInt(1);
    ExeArg data = 5;
    int size = 6;
    EXPECT_FALSE(reply.Answer(stream, nullptr, &size));
    EXPECT_FALSE(reply.Answer(stream, &data, nullptr));
    EXPECT_EQ(data, 5);
    EXPECT_EQ(size, 6);
}

} // namespace
