/*
 * Checks that the clipboard carries raw bytes, NUL and 0xFF included, under a named format, and
 * that setting another format drops the earlier one.
 */
#include "platform/Clipboard.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Clipboard, BytesOfThePositionFormatRoundTrip)
{
    // The length 13 is given explicitly so the embedded NUL and the bytes after it are kept.
    const std::string bytes("\x01\0\xFF positions", 13);
    ASSERT_TRUE(SetClipboardBytes(kPositionClipboardFormat, bytes));
    EXPECT_TRUE(ClipboardHasFormat(kPositionClipboardFormat));
    EXPECT_EQ(bytes, GetClipboardBytes(kPositionClipboardFormat));
    EXPECT_FALSE(ClipboardHasFormat("application/x-other"));
    EXPECT_FALSE(GetClipboardBytes("application/x-other").has_value());
}

TEST(Clipboard, AnotherFormatReplacesThePositions)
{
    ASSERT_TRUE(SetClipboardBytes(kPositionClipboardFormat, "p"));
    ASSERT_TRUE(SetClipboardBytes("application/x-other", "o"));
    EXPECT_FALSE(ClipboardHasFormat(kPositionClipboardFormat));
    EXPECT_EQ("o", GetClipboardBytes("application/x-other"));
}

} // namespace
