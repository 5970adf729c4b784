/*
 * Checks ReadFileAsText by writing given bytes into a temporary folder and comparing the return
 * value, the resulting text and any shown message. Plain single-byte text passes through. UTF-16LE
 * after its byte-order mark is converted, and a zero unit ends the text. Content judged binary is
 * refused with a message and leaves the text as it was. A missing file is silent unless
 * UnopenedFile::Reported is passed, and an empty path is always reported.
 */
#include "core/prices/ReadFileAsText.h"

#include "core/settings/tests/TempFolder.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

const std::string kBinaryMessage =
    "Fehler beim Konvertieren des Dateiinhalts zu einem String (enth\xE4lt eventuell bin\xE4re Daten).";

// A nullptr message means no message may be shown at all.
struct TextCase {
    const char* name;
    std::string bytes;
    int result;
    std::string text;
    const std::string* message;
};

// The cases don't pin the rule between them, but a zero byte ends the short AnsiStopsAtZeroByte
// text while the longer Binary input with a zero byte is refused. A UTF-8 byte-order mark is kept,
// and a lone trailing byte after UTF-16 units is dropped.
const TextCase kTextCases[] = {
    {"Ansi", "<a>M\xFCrtel</a>\r\n", 1, "<a>M\xFCrtel</a>\r\n", nullptr},
    {"Empty", "", 1, "", nullptr},
    // "<a x="ü€"/>" in UTF-16LE after the byte-order mark.
    {"Utf16WithBom",
     std::string("\xFF\xFE<\0a\0 \0x\0=\0\"\0\xFC\0\xAC\x20\"\0/\0>\0", 24), 1, "<a x=\"\xFC\x80\"/>", nullptr},
    {"Utf16OddLastByte", std::string("\xFF\xFE" "a\0b", 5), 1, "ab", nullptr},
    {"Utf16StopsAtZeroUnit", std::string("\xFF\xFE" "a\0\0\0b\0", 8), 1, "a", nullptr},
    {"Utf16CharacterOutsideCodePage", std::string("\xFF\xFE\x3A\x04", 4), 1, "?", nullptr},
    {"AnsiStopsAtZeroByte", std::string("abc\0def", 7), 1, "abc", nullptr},
    {"Binary", std::string("ab\0", 3) + std::string(60, 'x'), 0, "unchanged", &kBinaryMessage},
    {"Utf8BomKeptAsBytes", "\xEF\xBB\xBF<a/>", 1, "\xEF\xBB\xBF<a/>", nullptr},
};

class ReadFileAsTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadFileAsTextCases, ConvertsOrRefuses)
{
    const TextCase& c = GetParam();
    TempFolder folder;
    folder.Write("file.xml", c.bytes);
    platform::ScriptedMessages messages;
    // Preset so the Binary case can check the text was left untouched.
    std::string text = "unchanged";
    EXPECT_EQ(c.result, ReadFileAsText(folder / "file.xml", text));
    EXPECT_EQ(c.text, text);
    // ASSERT keeps index 0 from being read when no message was shown.
    ASSERT_EQ(c.message ? 1u : 0u, messages.Shown().size());
    if (c.message) {
        EXPECT_EQ(*c.message, messages.Shown()[0].text);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ReadFileAsTextCases, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadFileAsText, MissingFileIsSilent)
{
    TempFolder folder;
    platform::ScriptedMessages messages;
    std::string text;
    EXPECT_EQ(0, ReadFileAsText(folder / "missing.xml", text));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(ReadFileAsText, MissingFileIsReportedWhenAsked)
{
    TempFolder folder;
    platform::ScriptedMessages messages;
    std::string text;
    EXPECT_EQ(0, ReadFileAsText(folder / "missing.xml", text, UnopenedFile::Reported));
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Datei kann nicht ge\xF6" "ffnet werden!", messages.Shown()[0].text);
}

TEST(ReadFileAsText, EmptyPathIsReported)
{
    platform::ScriptedMessages messages;
    std::string text;
    // An empty path is reported even without UnopenedFile::Reported.
    EXPECT_EQ(0, ReadFileAsText({}, text));
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Keine Datei angegeben!", messages.Shown()[0].text);
}

} // namespace
