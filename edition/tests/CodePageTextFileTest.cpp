/*
 * Checks that CCodePageTextFile turns a file's bytes into lines in one single-byte code page.
 * UTF-8 input is recoded, UTF-16 input with byte-order bytes is recognised whatever code page was
 * set, and ANSI bytes pass through unchanged. ReadLines sets the code page before Open and then
 * calls ReadString until it fails, the order every test here follows.
 */
#include "edition/CodePageTextFile.h"
#include "edition/tests/TestFolder.h"

#include <vector>

namespace {

// Sets the code page before opening, then collects every line ReadString yields until it returns
// false; a failed Open is recorded as a test failure.
std::vector<std::string> ReadLines(const std::filesystem::path& path, int codePage)
{
    CCodePageTextFile file;
    file.SetCodePage(codePage);
    EXPECT_TRUE(file.Open(path));
    std::vector<std::string> lines;
    std::string line;
    while (file.ReadString(line))
        lines.push_back(line);
    return lines;
}

using Lines = std::vector<std::string>;

TEST(CodePageTextFile, Utf8LinesBecomeWindows1252)
{
    const TestFolder folder;
    // "Größe" and "€ 5" in UTF-8.
    const auto path = folder.Write("a.txt", "Gr\xC3\xB6\xC3\x9F" "e\r\n\xE2\x82\xAC 5\n");
    EXPECT_EQ(ReadLines(path, CCodePageTextFile::kUtf8CodePage), (Lines{"Gr\xF6\xDF" "e", "\x80 5"}));
}

TEST(CodePageTextFile, CharactersOutsideWindows1252AndTheUtf8Signature)
{
    const TestFolder folder;
    // A signature, then a Greek alpha.
    const auto path = folder.Write("a.txt", "\xEF\xBB\xBF<a>\n\xCE\xB1");
    // The signature bytes are not dropped: they come out as one '?' in front of the first line,
    // the same mark the unmappable character gets.
    EXPECT_EQ(ReadLines(path, CCodePageTextFile::kUtf8CodePage), (Lines{"?<a>", "?"}));
}

TEST(CodePageTextFile, Utf16WithByteOrderBytes)
{
    const TestFolder folder;
    // FF FE, then "ö\r\nx\n€" in UTF-16LE.
    const std::string bytes("\xFF\xFE\xF6\x00\r\x00\n\x00x\x00\n\x00\xAC\x20", 14);
    const auto path = folder.Write("a.txt", bytes);
    CCodePageTextFile file;
    // The code page asks for UTF-8, yet IsUnicode below shows that the byte-order bytes decide and
    // the file is read as UTF-16.
    file.SetCodePage(CCodePageTextFile::kUtf8CodePage);
    ASSERT_TRUE(file.Open(path));
    EXPECT_TRUE(file.IsUnicode());
    std::string line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, "\xF6");
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, "x");
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, "\x80");
    EXPECT_FALSE(file.ReadString(line));
}

TEST(CodePageTextFile, LineEnds)
{
    const TestFolder folder;
    const auto path = folder.Write("a.txt", "a\r\nb\nc\r\rd\n\ne");
    // Only \n ends a line, and one \r just before it is dropped; a lone or doubled \r elsewhere
    // stays in the line, an empty line between two \n is kept, and a last line without \n still
    // counts.
    EXPECT_EQ(ReadLines(path, CCodePageTextFile::kAnsiCodePage), (Lines{"a", "b", "c\r\rd", "", "e"}));
    const auto lastEndsInReturn = folder.Write("b.txt", "a\r");
    // A final \r with no \n after it is dropped, so the single line is "a".
    EXPECT_EQ(ReadLines(lastEndsInReturn, CCodePageTextFile::kAnsiCodePage), (Lines{"a"}));
}

TEST(CodePageTextFile, AnsiBytesStayAsTheyAre)
{
    const TestFolder folder;
    const auto path = folder.Write("a.txt", "Gr\xF6\xDF" "e\n");
    EXPECT_EQ(ReadLines(path, CCodePageTextFile::kAnsiCodePage), (Lines{"Gr\xF6\xDF" "e"}));
}

TEST(CodePageTextFile, EmptyAndMissingFiles)
{
    const TestFolder folder;
    EXPECT_EQ(ReadLines(folder.Write("empty.txt", ""), CCodePageTextFile::kUtf8CodePage), Lines{});
    CCodePageTextFile file;
    // A failed Open leaves the object closed, so the ReadString below fails at once instead of
    // reading.
    EXPECT_FALSE(file.Open(folder.Path() / "missing.txt"));
    std::string line;
    EXPECT_FALSE(file.ReadString(line));
}

} // namespace
