/*
 * Tests reading whole files into strings or caller-supplied buffers, atomic replacement of files,
 * case-insensitive lookup of Windows-1252 names among UTF-8 names on disk, and path conversion.
 * Each test works in its own TempFolder, and several tests count folder entries to show that no
 * temporary file is left behind.
 */
#include "platform/Files.h"

#include "platform/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Counts every entry of a folder, so a test can show that an atomic write leaves only its target.
std::size_t EntriesIn(const std::filesystem::path& folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

TEST(ReadWholeFile, ReadsEveryByte)
{
    TempFolder folder;
    // The length 5 keeps the NUL, and CR LF must come back unchanged, byte for byte.
    const std::string bytes("a\0\r\n\xFF", 5);
    WriteTestFile(folder / "f.bin", bytes);
    EXPECT_EQ(bytes, ReadWholeFile(folder / "f.bin"));
    WriteTestFile(folder / "empty", "");
    EXPECT_EQ("", ReadWholeFile(folder / "empty"));
}

TEST(ReadWholeFile, NothingForMissingFilesAndFolders)
{
    TempFolder folder;
    EXPECT_FALSE(ReadWholeFile(folder / "missing").has_value());
    EXPECT_FALSE(ReadWholeFile(folder.Path()).has_value());
}

TEST(ReadWholeFileInto, ReadsEveryByteIntoThePlaceGivenForTheFileSize)
{
    TempFolder folder;
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);
    WriteTestFile(folder / "f.bin", bytes);
    std::string place;
    std::vector<std::size_t> asked;
    // Records each size asked for and hands out a buffer of that size filled with 'x', so the test
    // sees both the request and that every byte was overwritten.
    const auto give = [&](std::size_t size) -> void* {
        asked.push_back(size);
        place.assign(size, 'x');
        return place.data();
    };
    EXPECT_EQ(bytes.size(), ReadWholeFileInto(folder / "f.bin", give));
    EXPECT_EQ(bytes, place);
    WriteTestFile(folder / "empty", "");
    EXPECT_EQ(0u, ReadWholeFileInto(folder / "empty", give));
    // The empty file still asks for a place, of size 0, and reports 0 bytes read.
    EXPECT_EQ((std::vector<std::size_t>{bytes.size(), 0}), asked);
}

TEST(ReadWholeFileInto, NothingForMissingFilesFoldersOrNoPlace)
{
    TempFolder folder;
    WriteTestFile(folder / "f.bin", "abc");
    int asked = 0;
    const auto noPlace = [&](std::size_t) -> void* {
        ++asked;
        return nullptr;
    };
    EXPECT_FALSE(ReadWholeFileInto(folder / "missing", noPlace).has_value());
    EXPECT_FALSE(ReadWholeFileInto(folder.Path(), noPlace).has_value());
    // A missing file or a folder fails before any place is asked for; an existing file asks once
    // and fails when it is given null.
    EXPECT_EQ(0, asked);
    EXPECT_FALSE(ReadWholeFileInto(folder / "f.bin", noPlace).has_value());
    EXPECT_EQ(1, asked);
}

TEST(WriteFileAtomic, CreatesAndReplacesLeavingNoTemporaryFile)
{
    TempFolder folder;
    const auto path = folder / "data.ini";
    ASSERT_TRUE(WriteFileAtomic(path, "first"));
    EXPECT_EQ("first", ReadTestFile(path));
    ASSERT_TRUE(WriteFileAtomic(path, std::string("x\0y", 3)));
    EXPECT_EQ(std::string("x\0y", 3), ReadTestFile(path));
    // Only the target file remains; no temporary file from the replacement is left.
    EXPECT_EQ(1u, EntriesIn(folder.Path()));
}

TEST(WriteFileAtomic, WritesPiecesOneAfterTheOther)
{
    TempFolder folder;
    const auto path = folder / "pieces.bin";
    WriteTestFile(path, "old");
    const std::string large(100000, 'L');
    // Empty pieces add nothing, and the 100000-byte piece checks a large write among small ones.
    const std::string_view pieces[] = {"head", "", std::string_view("\0\1", 2), large};
    ASSERT_TRUE(WriteFileAtomic(path, pieces));
    EXPECT_EQ("head" + std::string("\0\1", 2) + large, ReadTestFile(path));
    EXPECT_EQ(1u, EntriesIn(folder.Path()));
}

TEST(WriteFileAtomic, KeepsTheRightsOfTheReplacedFile)
{
    TempFolder folder;
    const auto path = folder / "data.ini";
    WriteTestFile(path, "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomic(path, "new"));
    struct stat status {};
    ASSERT_EQ(0, ::stat(path.c_str(), &status));
    // The replacement must keep mode 0640 of the file it replaced.
    EXPECT_EQ(0640u, status.st_mode & 0777);
}

TEST(WriteFileAtomic, FailsIntoAMissingFolder)
{
    TempFolder folder;
    EXPECT_FALSE(WriteFileAtomic(folder / "missing" / "data.ini", "x"));
}

TEST(WriteFileAtomic, FailsOverAFolderAndCleansUp)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "taken");
    WriteTestFile(folder / "taken" / "inside", "keep");
    // The folder in the way is neither replaced nor emptied, and no temporary file stays next to
    // it.
    EXPECT_FALSE(WriteFileAtomic(folder / "taken", "x"));
    EXPECT_EQ("keep", ReadTestFile(folder / "taken" / "inside"));
    EXPECT_EQ(1u, EntriesIn(folder.Path()));
}

TEST(WriteFileAtomic, FailsIntoAReadOnlyFolderAndKeepsTheOldFile)
{
    // Root ignores a folder's missing write bit, so the write could not fail there.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into read-only folders";
    TempFolder folder;
    const auto path = folder / "data.ini";
    WriteTestFile(path, "old");
    ::chmod(folder.Path().c_str(), 0555);
    EXPECT_FALSE(WriteFileAtomic(path, "new"));
    ::chmod(folder.Path().c_str(), 0755);
    // The failed write leaves the old file's contents intact.
    EXPECT_EQ("old", ReadTestFile(path));
}

TEST(FindFileNoCase, ExactNameFirst)
{
    TempFolder folder;
    WriteTestFile(folder / "Base.ini", "");
    WriteTestFile(folder / "base.ini", "");
    // With both spellings on disk, the exact name wins over a case-insensitive match.
    EXPECT_EQ(folder / "base.ini", FindFileNoCase(folder.Path(), "base.ini"));
    EXPECT_EQ(folder / "Base.ini", FindFileNoCase(folder.Path(), "Base.ini"));
}

TEST(FindFileNoCase, FindsTheEntryIgnoringCase)
{
    TempFolder folder;
    WriteTestFile(folder / "Base.ini", "");
    EXPECT_EQ(folder / "Base.ini", FindFileNoCase(folder.Path(), "BASE.INI"));
}

TEST(FindFileNoCase, MatchesUtf8NamesOnDiskWithWindows1252Names)
{
    TempFolder folder;
    WriteTestFile(folder / "\xC3\x9C" "bersicht.tp1", ""); // Übersicht.tp1 in UTF-8
    // The Windows-1252 name matches the UTF-8 name on disk, and case is folded for non-ASCII
    // letters too, so 0xFC (ü) finds Ü.
    EXPECT_EQ(folder / "\xC3\x9C" "bersicht.tp1", FindFileNoCase(folder.Path(), "\xDC" "bersicht.tp1"));
    EXPECT_EQ(folder / "\xC3\x9C" "bersicht.tp1", FindFileNoCase(folder.Path(), "\xFC" "BERSICHT.TP1"));
}

TEST(FindFileNoCase, MissingNameStaysAsItIs)
{
    TempFolder folder;
    // When nothing matches, the name is joined as given, even in a missing folder; the last case
    // shows that an unmatched Windows-1252 name still comes back as UTF-8.
    EXPECT_EQ(folder / "Neu.ini", FindFileNoCase(folder.Path(), "Neu.ini"));
    EXPECT_EQ(folder / "nowhere" / "Neu.ini", FindFileNoCase(folder / "nowhere", "Neu.ini"));
    EXPECT_EQ(folder / "\xC3\xA4.ini", FindFileNoCase(folder.Path(), "\xE4.ini"));
}

TEST(PathFromAnsi, ConvertsThroughUtf8)
{
    EXPECT_EQ(std::filesystem::path("Gr\xC3\xB6\xC3\x9F" "e.ini"), PathFromAnsi("Gr\xF6\xDF" "e.ini"));
    EXPECT_EQ("Gr\xF6\xDF" "e.ini", AnsiFromPath("Gr\xC3\xB6\xC3\x9F" "e.ini"));
}

} // namespace
