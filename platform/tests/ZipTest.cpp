/*
 * Tests the in-memory zip reader on archives built here with libzip's writer. Covered are lookup
 * by exact name, then ignoring case, and Windows-1252 names matching UTF-8 entries. Also covered
 * are a size limit per read, a private copy of the archive bytes, refusal of non-archives,
 * checksum failures, and closing and reopening.
 */
#include "platform/Zip.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>
#include <zip.h>

using platform::ZipArchive;

namespace {

// One entry to write: its name, stored with the UTF-8 flag; its contents; and whether it is
// deflated or stored as it is.
struct Entry {
    std::string name; // UTF-8
    std::string bytes;
    bool compressed;
};

// Builds an archive in memory with libzip's writer.
std::string MakeZip(const std::vector<Entry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty, growable buffer source receives the written archive.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The extra reference keeps the buffer alive after zip_close, so the written bytes can be read
    // from it afterwards. zip_source_free at the end releases that reference.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("cannot create the archive");
    for (const Entry& entry : entries) {
        // With freep 0 the source does not free the data, so the entries' strings must stay alive
        // until zip_close writes the archive.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 entry.compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot write the archive");
    // The length of the written archive comes from the source's stat, and the whole buffer is then
    // read in one call.
    zip_stat_t status;
    zip_source_stat(target, &status);
    std::string bytes(status.size, '\0');
    zip_source_open(target);
    zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    zip_source_free(target);
    return bytes;
}

// kPicture is deflated and kText is stored, so both ways of decoding are exercised.
const std::string kPicture(5000, '\x5A');
const std::string kText = "Hallo Zip";

std::string SampleZip()
{
    // The third name holds a non-ASCII character in UTF-8; TakesWindows1252Names asks for it by
    // the same character in Windows-1252.
    return MakeZip({{"Bilder/Lampe.png", kPicture, true},
                    {"liesmich.txt", kText, false},
                    {"\xC3\x9C" "bersicht.txt", "u", false}});
}

TEST(ZipArchive, ReadsEntriesByExactName)
{
    ZipArchive archive;
    ASSERT_TRUE(archive.OpenFromMemory(SampleZip()));
    EXPECT_TRUE(archive.IsOpen());
    // 1 << 20 allows up to 1 MiB, far above every entry here.
    EXPECT_EQ(kPicture, archive.Read("Bilder/Lampe.png", 1 << 20));
    EXPECT_EQ(kText, archive.Read("liesmich.txt", 1 << 20));
}

TEST(ZipArchive, ThenIgnoringCase)
{
    ZipArchive archive;
    ASSERT_TRUE(archive.OpenFromMemory(SampleZip()));
    EXPECT_EQ(kPicture, archive.Read("BILDER/lampe.PNG", 1 << 20));
}

TEST(ZipArchive, TakesWindows1252Names)
{
    ZipArchive archive;
    ASSERT_TRUE(archive.OpenFromMemory(SampleZip()));
    EXPECT_EQ("u", archive.Read("\xDC" "bersicht.txt", 100));
}

TEST(ZipArchive, MissingAndOversizedEntries)
{
    ZipArchive archive;
    ASSERT_TRUE(archive.OpenFromMemory(SampleZip()));
    EXPECT_FALSE(archive.Read("fehlt.txt", 100).has_value());
    // The limit is inclusive: 4999 refuses the 5000-byte entry, while exactly 5000 reads it.
    EXPECT_FALSE(archive.Read("Bilder/Lampe.png", kPicture.size() - 1).has_value());
    EXPECT_EQ(kPicture, archive.Read("Bilder/Lampe.png", kPicture.size()));
}

TEST(ZipArchive, KeepsItsOwnCopyOfTheBytes)
{
    ZipArchive archive;
    {
        std::string bytes = SampleZip();
        ASSERT_TRUE(archive.OpenFromMemory(bytes));
        // Overwriting the caller's buffer after opening shows that the archive reads from its own
        // copy.
        std::fill(bytes.begin(), bytes.end(), '\0');
    }
    EXPECT_EQ(kText, archive.Read("liesmich.txt", 100));
}

TEST(ZipArchive, RefusesWhatIsNoArchive)
{
    ZipArchive archive;
    EXPECT_FALSE(archive.OpenFromMemory("no zip at all"));
    EXPECT_FALSE(archive.OpenFromMemory(""));
    // A failed open leaves the archive closed, and reads then give nothing.
    EXPECT_FALSE(archive.IsOpen());
    EXPECT_FALSE(archive.Read("liesmich.txt", 100).has_value());
}

TEST(ZipArchive, DamagedEntryReadsAsNothing)
{
    std::string bytes = MakeZip({{"liesmich.txt", kText, false}});
    // The stored entry's bytes appear verbatim in the archive, so they can be found and changed
    // without touching the headers.
    const std::size_t at = bytes.find(kText);
    ASSERT_NE(std::string::npos, at);
    bytes[at] = 'X'; // the stored checksum no longer matches
    ZipArchive archive;
    ASSERT_TRUE(archive.OpenFromMemory(bytes));
    EXPECT_FALSE(archive.Read("liesmich.txt", 100).has_value());
}

TEST(ZipArchive, CloseAndReopen)
{
    ZipArchive archive;
    ASSERT_TRUE(archive.OpenFromMemory(SampleZip()));
    archive.Close();
    EXPECT_FALSE(archive.IsOpen());
    ASSERT_TRUE(archive.OpenFromMemory(MakeZip({{"a", "1", false}})));
    // Lower-case a is found by A through the case-insensitive fallback, and an entry of the
    // earlier archive is gone after reopening.
    EXPECT_EQ("1", archive.Read("A", 10));
    EXPECT_FALSE(archive.Read("liesmich.txt", 100).has_value());
}

} // namespace
