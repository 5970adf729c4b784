/*
 * Tests the INI reader and writer: case-insensitive sections and keys, Windows-1252 letters
 * included, trimming and quote stripping, first match wins, and values cut to a buffer size.
 * Writes must keep every untouched line, comment and blank line, write CRLF line ends and reach
 * disk through Save, which fails without harming an existing file or folder. Each table-driven
 * case runs in a fresh TempFolder.
 */
#include "platform/IniFile.h"

#include "platform/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using platform::IniFile;

namespace {

// One read: the file's contents, the lookup, the default and the buffer size, with the value
// expected back; what names the case in failure messages.
struct ReadCase {
    const char* what;
    std::string file; // nothing is written when empty
    std::string section;
    std::string key;
    std::string defaultValue;
    // Counts a terminating byte as well, so at most bufferSize - 1 characters come back, and none
    // for 0 or 1.
    std::size_t bufferSize;
    std::string expected;
};

class IniReadString : public testing::TestWithParam<ReadCase> {};

// An empty file string writes nothing, so the missing-file case reads a path that does not exist.
TEST_P(IniReadString, ReturnsTheProfileFunctionsAnswer)
{
    const ReadCase& c = GetParam();
    TempFolder folder;
    const auto path = folder / "test.ini";
    if (!c.file.empty())
        WriteTestFile(path, c.file);
    EXPECT_EQ(c.expected, IniFile::ReadString(path, c.section, c.key, c.defaultValue, c.bufferSize)) << c.what;
}

// Only one matching pair of quotes around the whole value is stripped. A repeated key or section
// is shadowed by its first occurrence, and only that section's own keys are searched. Trailing
// blanks of the default are dropped like those of a value.
INSTANTIATE_TEST_SUITE_P(Cases, IniReadString, testing::Values(
    ReadCase{"plain CRLF", "[A]\r\nkey=value\r\n", "A", "key", "-", 4096, "value"},
    ReadCase{"LF line ends", "[A]\nkey=value\n", "A", "key", "-", 4096, "value"},
    ReadCase{"no line end at the end", "[A]\r\nkey=value", "A", "key", "-", 4096, "value"},
    ReadCase{"section ignoring case", "[Allgemein]\r\nkey=1\r\n", "ALLGEMEIN", "key", "-", 4096, "1"},
    ReadCase{"key ignoring case", "[A]\r\nVersion=1\r\n", "a", "VERSION", "-", 4096, "1"},
    ReadCase{"Windows-1252 letters ignoring case", "[Gr\xF6\xDF" "e]\r\n\xC4nderung=\x8A\r\n", "GR\xD6\xDF" "E",
             "\xE4NDERUNG", "-", 4096, "\x8A"},
    ReadCase{"blanks around key and value", "[A]\r\n  \t key \t =  two words \t\r\n", "A", "key", "-", 4096,
             "two words"},
    ReadCase{"blanks around the section name", "[ A ]\r\nkey=1\r\n", "A", "key", "-", 4096, "1"},
    ReadCase{"double quotes stripped", "[A]\r\nkey=\" padded \"\r\n", "A", "key", "-", 4096, " padded "},
    ReadCase{"single quotes stripped", "[A]\r\nkey='x'\r\n", "A", "key", "-", 4096, "x"},
    ReadCase{"only one pair stripped", "[A]\r\nkey=\"\"x\"\"\r\n", "A", "key", "-", 4096, "\"x\""},
    ReadCase{"mismatched quotes kept", "[A]\r\nkey=\"x'\r\n", "A", "key", "-", 4096, "\"x'"},
    ReadCase{"a lone quote kept", "[A]\r\nkey=\"\r\n", "A", "key", "-", 4096, "\""},
    ReadCase{"empty value", "[A]\r\nkey=\r\n", "A", "key", "-", 4096, ""},
    ReadCase{"first key wins", "[A]\r\nkey=1\r\nkey=2\r\n", "A", "key", "-", 4096, "1"},
    ReadCase{"first of duplicate sections wins", "[A]\r\nx=1\r\n[B]\r\nx=b\r\n[a]\r\nx=2\r\n", "A", "x", "-",
             4096, "1"},
    ReadCase{"keys of a later duplicate section are not seen", "[A]\r\nx=1\r\n[A]\r\ny=2\r\n", "A", "y", "-",
             4096, "-"},
    ReadCase{"key of another section", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "A", "y", "-", 4096, "-"},
    ReadCase{"missing file", "", "A", "key", "default", 4096, "default"},
    ReadCase{"missing section", "[A]\r\nkey=1\r\n", "B", "key", "default", 4096, "default"},
    ReadCase{"missing key", "[A]\r\nkey=1\r\n", "A", "other", "default", 4096, "default"},
    ReadCase{"trailing blanks of the default dropped", "[A]\r\n", "A", "key", "dflt  ", 4096, "dflt"},
    ReadCase{"comment is no key", "[A]\r\n;key=1\r\nkey=2\r\n", "A", "key", "-", 4096, "2"},
    ReadCase{"line without '=' is no key", "[A]\r\nkey\r\nkey=2\r\n", "A", "key", "-", 4096, "2"},
    ReadCase{"lines before any section belong to none", "key=0\r\n[A]\r\nkey=1\r\n", "A", "key", "-", 4096, "1"},
    ReadCase{"value with '=' and ';'", "[A]\r\nkey=a=b;c\r\n", "A", "key", "-", 4096, "a=b;c"},
    ReadCase{"cut to buffer size - 1", "[A]\r\nkey=abcdef\r\n", "A", "key", "-", 4, "abc"},
    ReadCase{"default cut too", "[A]\r\n", "A", "key", "abcdef", 3, "ab"},
    ReadCase{"buffer of one byte", "[A]\r\nkey=abc\r\n", "A", "key", "-", 1, ""},
    ReadCase{"buffer of no byte", "[A]\r\nkey=abc\r\n", "A", "key", "-", 0, ""}));

struct IntCase {
    std::string value; // the line "key=<value>", or none when "<absent>"
    int expected;
};

class IniReadInt : public testing::TestWithParam<IntCase> {};

TEST_P(IniReadInt, ReadsLeadingDigits)
{
    const IntCase& c = GetParam();
    TempFolder folder;
    const auto path = folder / "test.ini";
    WriteTestFile(path, c.value == "<absent>" ? "[A]\r\n" : "[A]\r\nkey=" + c.value + "\r\n");
    EXPECT_EQ(c.expected, IniFile::ReadInt(path, "A", "key", -99)) << c.value;
}

// Leading blanks, an optional sign and the leading digits count, so "1.9" gives 1 and "abc" gives
// 0. Quotes are stripped first, so "42" in quotes gives 42. An empty value counts as missing and
// gives the default, and overflow clamps to INT_MAX or INT_MIN.
INSTANTIATE_TEST_SUITE_P(Cases, IniReadInt, testing::Values(
    IntCase{"12", 12}, IntCase{"  7", 7}, IntCase{"-5", -5}, IntCase{"+5", 5}, IntCase{"12abc", 12},
    IntCase{"1.9", 1}, IntCase{"abc", 0}, IntCase{"-", 0}, IntCase{"\"42\"", 42}, IntCase{"<absent>", -99},
    IntCase{"", -99}, IntCase{"99999999999", INT_MAX}, IntCase{"-99999999999", INT_MIN}));

// A missing file gives the default, not 0.
TEST(IniReadInt, MissingFileGivesTheDefault)
{
    TempFolder folder;
    EXPECT_EQ(3, IniFile::ReadInt(folder / "none.ini", "A", "key", 3));
}

// One change made through an IniFile followed by Save, with the exact bytes expected in the file
// afterwards.
struct WriteCase {
    const char* what;
    std::string before; // no file when empty
    std::function<void(IniFile&)> change;
    std::string after;
};

class IniWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, KeepsEveryOtherLine)
{
    const WriteCase& c = GetParam();
    TempFolder folder;
    const auto path = folder / "test.ini";
    if (!c.before.empty())
        WriteTestFile(path, c.before);
    IniFile file(path);
    c.change(file);
    // Save must succeed even when no file existed before.
    ASSERT_TRUE(file.Save()) << c.what;
    EXPECT_EQ(c.after, ReadTestFile(path)) << c.what;
}

// The lambda captures copies of the strings, because it outlives this call inside the static case
// table.
auto Write(std::string section, std::string key, std::string value)
{
    return [=](IniFile& file) { file.WriteString(section, key, value); };
}

// A replaced key keeps its spelling and loses its blanks. A new key follows the last key of its
// section, before the comments and blank lines after it. A new section is added after exactly one
// blank line. Line breaks in a value become blanks (CR LF gives two), while a bare CR stays.
// DeleteKey takes the section and then the key, both matched ignoring case.
INSTANTIATE_TEST_SUITE_P(Cases, IniWrite, testing::Values(
    WriteCase{"file created", "", Write("S", "k", "v"), "[S]\r\nk=v\r\n"},
    WriteCase{"replaced in place, spelling of the key kept", "[A]\r\nKey = 1 \r\n;c\r\n[B]\r\nkey=2\r\n",
              Write("a", "KEY", "9"), "[A]\r\nKey=9\r\n;c\r\n[B]\r\nkey=2\r\n"},
    WriteCase{"appended after the last key of its section", "[A]\r\na=1\r\n;note\r\nb=2\r\n\r\n[B]\r\nb=2\r\n",
              Write("A", "c", "3"), "[A]\r\na=1\r\n;note\r\nb=2\r\nc=3\r\n\r\n[B]\r\nb=2\r\n"},
    WriteCase{"first key of a section goes under its header", "[A]\r\n;comment\r\n[B]\r\n",
              Write("A", "a", "1"), "[A]\r\na=1\r\n;comment\r\n[B]\r\n"},
    WriteCase{"new section at the end after a blank line", "; head\r\n[A]\r\na=1\r\n", Write("B", "b", "2"),
              "; head\r\n[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n"},
    WriteCase{"no second blank line before a new section", "[A]\r\na=1\r\n\r\n", Write("B", "b", "2"),
              "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n"},
    WriteCase{"written to the first of duplicate sections", "[A]\r\nx=1\r\n[A]\r\nx=2\r\n", Write("A", "x", "3"),
              "[A]\r\nx=3\r\n[A]\r\nx=2\r\n"},
    WriteCase{"LF file written back with CRLF", "[A]\na=1\n;c\n", Write("A", "a", "2"), "[A]\r\na=2\r\n;c\r\n"},
    WriteCase{"line breaks in a value cannot add lines", "[A]\r\n", Write("A", "a", "x\r\n[B]\nb=1"),
              "[A]\r\na=x  [B] b=1\r\n"},
    WriteCase{"a bare CR ends no line and stays", "[A]\r\n", Write("A", "a", "x\ry\r"), "[A]\r\na=x\ry\r\r\n"},
    WriteCase{"integer", "", [](IniFile& f) { f.WriteInt("A", "n", -12); }, "[A]\r\nn=-12\r\n"},
    WriteCase{"key deleted", "[A]\r\na=1\r\nb=2\r\n", [](IniFile& f) { f.DeleteKey("a", "A"); }, "[A]\r\nb=2\r\n"},
    WriteCase{"missing key: nothing deleted", "[A]\r\na=1\r\n", [](IniFile& f) { f.DeleteKey("A", "x"); },
              "[A]\r\na=1\r\n"},
    WriteCase{"section deleted with its lines", "[A]\r\na=1\r\n;c\r\n[B]\r\nb=2\r\n",
              [](IniFile& f) { f.DeleteSection("a"); }, "[B]\r\nb=2\r\n"}));

TEST(IniFile, WriteThenReadBack)
{
    TempFolder folder;
    const auto path = folder / "settings.ini";
    IniFile file(path);
    EXPECT_FALSE(file.Exists());
    // Names are written in one case and read in another. The Windows-1252 bytes of the path
    // survive the round trip, and HasSection matches whole names only.
    file.WriteString("GENERAL", "ID", "Base");
    file.WriteInt("GENERAL", "Version", 1);
    file.WriteString("Pfade", "Projekte", "C:\\Daten\\Gr\xFC\xDF" "e");
    ASSERT_TRUE(file.Save());

    const IniFile reread(path);
    EXPECT_TRUE(reread.Exists());
    EXPECT_EQ("Base", reread.GetString("general", "id"));
    EXPECT_EQ(1, reread.GetInt("GENERAL", "VERSION", 0));
    EXPECT_EQ("C:\\Daten\\Gr\xFC\xDF" "e", reread.GetString("PFADE", "projekte"));
    EXPECT_TRUE(reread.HasSection("pfade"));
    EXPECT_FALSE(reread.HasSection("Pfad"));
}

// Written as a blank, a CR at the end of a value was trimmed by the next read, so a second save differed.
TEST(IniFile, ValuesWithABareCrSurviveASaveUnchanged)
{
    struct Case {
        std::string stored;   // the value as the file holds it
        std::string resaved;  // ... after one read and save
    };
    // The first read drops outer blanks and one quote pair, so " a\r " is saved again as "a\r".
    // The CRs themselves must stay, and a second resave must change nothing.
    const Case cases[] = {{"a\rb", "a\rb"}, {"a\r", "a\r"}, {"\ra", "\ra"}, {"\r", "\r"},
                          {"a\r\r", "a\r\r"}, {" a\r ", "a\r"}, {"\"a\rb\"", "a\rb"}};
    for (const Case& c : cases) {
        TempFolder folder;
        const auto path = folder / "test.ini";
        WriteTestFile(path, "[A]\r\nk=" + c.stored + "\r\n");
        // Reads the value and writes it back unchanged, then returns the bytes now on disk.
        const auto resave = [&path] {
            IniFile file(path);
            file.WriteString("A", "k", file.GetString("A", "k"));
            EXPECT_TRUE(file.Save());
            return ReadTestFile(path);
        };
        const std::string once = resave();
        EXPECT_EQ("[A]\r\nk=" + c.resaved + "\r\n", once) << testing::PrintToString(c.stored);
        EXPECT_EQ(once, resave()) << testing::PrintToString(c.stored);
    }
}

TEST(IniFile, OneShotWriteUpdatesTheFile)
{
    TempFolder folder;
    const auto path = folder / "settings.ini";
    // Each call reads, changes and saves the file on its own; the rewritten x keeps its place
    // ahead of y.
    ASSERT_TRUE(IniFile::WriteStringTo(path, "A", "x", "1"));
    ASSERT_TRUE(IniFile::WriteStringTo(path, "A", "y", "2"));
    ASSERT_TRUE(IniFile::WriteStringTo(path, "A", "x", "3"));
    EXPECT_EQ("[A]\r\nx=3\r\ny=2\r\n", ReadTestFile(path));
}

TEST(IniFile, KeysInFileOrderWithTheirFirstSpelling)
{
    TempFolder folder;
    const auto path = folder / "test.ini";
    // Keys come in file order, each once under its first spelling: B=3 repeats b, ;x=0 is a
    // comment, and noequals has no '='.
    WriteTestFile(path, "[A]\r\nb=1\r\n;x=0\r\nA=2\r\nB=3\r\nnoequals\r\n[B]\r\nc=4\r\n");
    const IniFile file(path);
    EXPECT_EQ((std::vector<std::string>{"b", "A"}), file.Keys("a"));
    EXPECT_TRUE(file.Keys("missing").empty());
}

TEST(IniFile, SectionNamesInFileOrderEachOnce)
{
    TempFolder folder;
    const auto path = folder / "test.ini";
    WriteTestFile(path, "x=0\r\n[Template1]\r\na=1\r\n[GENERAL]\r\n[template1]\r\n[ \xC4pfel ]\r\n");
    IniFile file(path);
    // Section names come back lowercased, trimmed and each once, and lines before the first header
    // add none. A section written only in memory shows up last, without a Save.
    EXPECT_EQ((std::vector<std::string>{"template1", "general", "\xe4pfel"}), file.SectionNames());
    file.WriteInt("NEW", "k", 1);
    EXPECT_EQ("new", file.SectionNames().back());
}

TEST(IniFile, SaveIntoAMissingFolderFails)
{
    TempFolder folder;
    IniFile file(folder / "missing" / "test.ini");
    file.WriteString("A", "a", "1");
    EXPECT_FALSE(file.Save());
    // Both the instance's Save and the one-shot write fail when the folder does not exist.
    EXPECT_FALSE(IniFile::WriteStringTo(folder / "missing" / "test.ini", "A", "a", "1"));
}

TEST(IniFile, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into read-only folders";
    TempFolder folder;
    const auto path = folder / "test.ini";
    WriteTestFile(path, "[A]\r\na=1\r\n");
    ::chmod(folder.Path().c_str(), 0555);
    EXPECT_FALSE(IniFile::WriteStringTo(path, "A", "a", "2"));
    ::chmod(folder.Path().c_str(), 0755);
    // The failed one-shot write leaves the old bytes intact.
    EXPECT_EQ("[A]\r\na=1\r\n", ReadTestFile(path));
}

TEST(IniFile, AnUnreadableFileIsNeverOverwritten)
{
    TempFolder folder;
    const auto path = folder / "test.ini";
    std::filesystem::create_directory(path); // present, but no file that can be read
    IniFile file(path);
    // A folder at the path counts as no file, and Save must not replace it with one.
    EXPECT_FALSE(file.Exists());
    file.WriteString("A", "a", "1");
    EXPECT_FALSE(file.Save());
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

} // namespace
