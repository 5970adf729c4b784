/*
 * Tests build compound files through CXlsCompoundFile, read the written bytes back, and check them
 * in two ways. The first is against bytes or offsets worked out by hand from the layout the class
 * promises: header in file block 0, so sector n lies at byte (n + 1) * 512, with the directory
 * starting at byte 1024. The second is against the listing of an independent Python reader, which
 * must name every stream with its size and CRC-32. The helpers below encode little-endian values,
 * decode them at a byte offset, and build the expected directory entries and listing lines.
 */
#include "xls/compound/XlsCompoundFile.h"

#include "platform/tests/TestFiles.h"
#include "xls/tests/PythonOracle.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The reader script lives in the source tree, so its path is built from the source folder given to
// the build.
const std::filesystem::path OleScript = std::filesystem::path(PLAVORA_SOURCE_DIR) / "xls/compound/tests/ole_entries.py";

// Low byte first, e.g. 0xFFFE gives the bytes FE FF.
std::string Le16(std::uint16_t value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// Takes a 64-bit value so both negative chain markers and unsigned sizes fit; the cast keeps the
// two's-complement bits, so -2 is written as FE FF FF FF.
std::string Le32(std::int64_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return Le16(static_cast<std::uint16_t>(bits & 0xFFFF)) + Le16(static_cast<std::uint16_t>(bits >> 16));
}

// Assembles the four bytes from the highest down and returns them signed, so markers such as -1
// and -2 compare as negatives; at() throws past the end, so a short file fails the test instead of
// reading beyond it.
std::int32_t IntAt(const std::string& file, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(file.at(offset + i));
    return static_cast<std::int32_t>(value);
}

// Entry i of the allocation table held in sector 0 (file block 1).
std::int32_t AllocationEntry(const std::string& file, std::size_t i)
{
    // Valid for i below 128 only, the entries one 512-byte sector holds.
    return IntAt(file, 512 + 4 * i);
}

// Byte i is i * 7 + 1 modulo 256; since 7 is odd the values repeat only every 256 bytes, so a
// sector written at the wrong place changes the content.
std::string Pattern(std::size_t size)
{
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>(i * 7 + 1);
    return data;
}

std::string StreamLine(const std::string& path, const std::string& data)
{
    // zlib's CRC-32 started from 0, printed as eight lower-case hex digits; the listing line must
    // match the script's output character for character.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    char text[32];
    std::snprintf(text, sizeof text, "%08lx", crc);
    return "stream " + path + " " + std::to_string(data.size()) + " " + text + "\n";
}

std::string OleListing(const std::filesystem::path& file)
{
    // The exit code is checked without stopping, so the output is still returned and a mismatch
    // shows the script's message.
    const PythonResult result = RunPythonScript(OleScript, {file.string()});
    EXPECT_EQ(0, result.ExitCode) << result.Output;
    return result.Output;
}

// A file holding one stream "Workbook" with the given content, as the workbook writes it.
std::string WriteWorkbookStream(const TempFolder& folder, const std::string& data)
{
    // EXPECT, not ASSERT, because gtest's ASSERT macros can only be used in functions returning
    // void.
    CXlsCompoundFile file;
    EXPECT_TRUE(file.Create(folder / "book.xls"));
    EXPECT_EQ(1, file.MakeFile(u"Workbook"));
    EXPECT_EQ(1, file.WriteFile(u"Workbook", data));
    EXPECT_TRUE(file.Flush());
    EXPECT_TRUE(file.Close());
    return ReadTestFile(folder / "book.xls");
}

// Builds one 128-byte entry. The name is in UTF-16 padded to 64 bytes, then its length in bytes
// with the terminating zero ("Workbook": 2 * 8 + 2 = 18). Type, colour and the left, right and
// child links follow, then 36 zero bytes. Start and size land at offsets 116 and 120, which the
// tests read directly.
std::string DirectoryEntry(const std::u16string& name, int type, std::int32_t left, std::int32_t right,
                           std::int32_t child, std::int32_t start, std::uint32_t size)
{
    std::string entry;
    for (const char16_t unit : name)
        entry += Le16(unit);
    entry.resize(64, '\0');
    entry += Le16(static_cast<std::uint16_t>(2 * name.size() + 2));
    entry += static_cast<char>(type);
    entry += '\x01'; // black
    entry += Le32(left) + Le32(right) + Le32(child);
    entry += std::string(36, '\0'); // class id, state, times
    entry += Le32(start) + Le32(size) + Le32(0);
    return entry;
}

} // namespace

TEST(CompoundFile, SmallStreamFileByteForByte)
{
    TempFolder folder;
    const std::string data = Pattern(63);
    const std::string file = WriteWorkbookStream(folder, data);

    std::string header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header += std::string(16, '\0');
    header += Le16(0x3B) + Le16(3) + Le16(0xFFFE) + Le16(9) + Le16(6) + std::string(6, '\0');
    // Header bytes 40 to 59: no directory-sector count, one allocation-table sector, directory
    // starting at sector 1, a zero field, the 4096-byte cutoff.
    header += Le32(0) + Le32(1) + Le32(1) + Le32(0) + Le32(4096); // directory sectors .. mini cutoff
    // Bytes 60 to 75: small-block table in sector 3 holding one sector, no extension sectors
    // (start -2, count 0).
    header += Le32(3) + Le32(1) + Le32(-2) + Le32(0);              // small-block table, extension sectors
    // Slot 0 at byte 76 lists the allocation table in sector 0; the other 108 slots are unused
    // (-1).
    header += Le32(0);
    for (int slot = 1; slot < 109; ++slot)
        header += Le32(-1);

    // Sector 0 is marked -3 as an allocation-table sector. Sectors 1 (directory), 2 (mini stream)
    // and 3 (small-block table) are single-sector chains ending in -2. All later entries are free.
    std::string allocation = Le32(-3) + Le32(-2) + Le32(-2) + Le32(-2);
    while (allocation.size() < 512)
        allocation += Le32(-1);

    // The root's child is entry 1, and its stream (the mini stream) starts at sector 2 with 64
    // bytes: one whole small block, although Workbook holds 63 bytes in small block 0.
    std::string directory = DirectoryEntry(u"Root Entry", 5, -1, -1, 1, 2, 64) +
                            DirectoryEntry(u"Workbook", 2, -1, -1, -1, 0, 63);
    directory.resize(512, '\0');

    std::string miniStream = data;
    miniStream.resize(512, '\0');

    std::string smallBlockTable = Le32(-2);
    while (smallBlockTable.size() < 512)
        smallBlockTable += Le32(-1);

    const std::string expected = header + allocation + directory + miniStream + smallBlockTable;
    // Header plus four sectors gives 5 * 512 = 2560; ASSERT stops before the byte comparison when
    // the length is already wrong.
    ASSERT_EQ(2560u, file.size());
    EXPECT_EQ(expected, file);
    EXPECT_EQ(StreamLine("Workbook", data), OleListing(folder / "book.xls"));
}

// Expected layout of a file holding one Workbook stream of streamSize bytes; the -2 and 0 values
// mean no mini stream or small-block table.
struct LayoutCase {
    std::size_t streamSize;
    std::size_t fileSize;
    std::int32_t rootStart;
    std::int32_t rootSize;
    std::int32_t streamStart;
    std::int32_t smallBlockTableSector;
    std::vector<std::int32_t> allocation; // entries 0 onward
};

TEST(CompoundFile, LayoutOnEitherSideOfTheMiniStreamCutoff)
{
    // 4095 bytes need (4095 + 63) / 64 = 64 small blocks, a 4096-byte mini stream of 8 sectors.
    // Its first sector 2 comes before the table in 3, so the chain runs 2, 4, 5, ..., 10. That
    // gives 12 blocks with the header, 6144 bytes. At 4096 bytes the stream takes its own sectors
    // 2 to 9, 11 blocks in all.
    const std::vector<LayoutCase> cases = {
        // 64 small blocks, a mini stream of 4096 bytes in sectors 2 and 4 to 10
        {4095, 6144, 2, 4096, 0, 3, {-3, -2, 4, -2, 5, 6, 7, 8, 9, 10, -2, -1}},
        // 8 sectors of its own, 2 to 9
        {4096, 5632, -2, 0, 2, -2, {-3, -2, 3, 4, 5, 6, 7, 8, 9, -2, -1}},
        {1, 2560, 2, 64, 0, 3, {-3, -2, -2, -2, -1}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.streamSize);
        TempFolder folder;
        const std::string data = Pattern(c.streamSize);
        const std::string file = WriteWorkbookStream(folder, data);
        EXPECT_EQ(c.fileSize, file.size());
        // Header bytes 60 and 64 hold the small-block table's start sector and sector count.
        EXPECT_EQ(c.smallBlockTableSector, IntAt(file, 60));
        EXPECT_EQ(c.smallBlockTableSector == -2 ? 0 : 1, IntAt(file, 64));
        // The root is directory entry 0 at byte 1024 and Workbook entry 1 at byte 1152; +116 is
        // the start, +120 the size.
        EXPECT_EQ(c.rootStart, IntAt(file, 1024 + 116));
        EXPECT_EQ(c.rootSize, IntAt(file, 1024 + 120));
        EXPECT_EQ(c.streamStart, IntAt(file, 1024 + 128 + 116));
        EXPECT_EQ(static_cast<std::int32_t>(c.streamSize), IntAt(file, 1024 + 128 + 120));
        for (std::size_t i = 0; i < c.allocation.size(); ++i)
            EXPECT_EQ(c.allocation[i], AllocationEntry(file, i)) << "entry " << i;
        // The small-block table in sector 3 is file block 4, byte 2048. Each block links to the
        // next, the last ends with -2 and the one after is free. For 4095 bytes: entries 0 to 62
        // link onward, 63 is -2, 64 is -1.
        if (c.smallBlockTableSector == 3) {
            const std::size_t blocks = (c.streamSize + 63) / 64;
            for (std::size_t b = 0; b + 1 < blocks; ++b)
                EXPECT_EQ(static_cast<std::int32_t>(b + 1), IntAt(file, 4 * 512 + 4 * b));
            EXPECT_EQ(-2, IntAt(file, 4 * 512 + 4 * (blocks - 1)));
            EXPECT_EQ(-1, IntAt(file, 4 * 512 + 4 * blocks));
        }
        EXPECT_EQ(StreamLine("Workbook", data), OleListing(folder / "book.xls"));
    }
}

TEST(CompoundFile, SecondAllocationTableSectorAtSector128)
{
    TempFolder folder;
    // 127 sectors of data: sectors 2 to 127 take 126. The table fills at 128 entries, so sector
    // 128 becomes the second table sector. The last data sector is 129, and the file is header
    // plus sectors 0 to 129, 131 blocks.
    const std::string data = Pattern(127 * 512); // sectors 2 to 127, then 129
    const std::string file = WriteWorkbookStream(folder, data);

    EXPECT_EQ(2, IntAt(file, 44));     // allocation-table sectors
    EXPECT_EQ(128, IntAt(file, 80));   // header slot 1
    EXPECT_EQ(-1, IntAt(file, 84));    // slot 2 unused
    EXPECT_EQ(129, AllocationEntry(file, 127));
    const std::size_t secondTable = 129 * 512; // sector 128 is file block 129; entries 128 onward
    // The second table starts at entry 128: its own sector is -3, sector 129 ends the stream and
    // 130 is free.
    EXPECT_EQ(-3, IntAt(file, secondTable));
    EXPECT_EQ(-2, IntAt(file, secondTable + 4));
    EXPECT_EQ(-1, IntAt(file, secondTable + 8));
    EXPECT_EQ(131u * 512, file.size());
    EXPECT_EQ(StreamLine("Workbook", data), OleListing(folder / "book.xls"));
}

TEST(CompoundFile, NamesAndResultCodes)
{
    TempFolder folder;
    CXlsCompoundFile file;
    EXPECT_EQ(CXlsCompoundFile::NotOpen, file.MakeFile(u"Workbook"));
    ASSERT_TRUE(file.Create(folder / "names.xls"));
    const std::u16string longest(31, u'n');
    EXPECT_EQ(1, file.MakeFile(longest));
    EXPECT_EQ(-5, file.MakeFile(std::u16string(32, u'n')));
    // A trailing backslash leaves an empty name; a double backslash leaves an empty storage name.
    EXPECT_EQ(-5, file.MakeFile(u"Daten\\"));
    EXPECT_EQ(-5, file.MakeFile(u"A\\\\b"));
    EXPECT_EQ(-6, file.MakeFile(longest));
    EXPECT_EQ(-4, file.WriteFile(u"Nie", "x"));
    // A missing storage along the path still gives NoEntry here, not NoStorage.
    EXPECT_EQ(-4, file.WriteFile(u"Fehlt\\Nie", "x"));
    EXPECT_EQ(-2, file.ChangeDirectory(u"Fehlt"));
    EXPECT_EQ(-2, file.ChangeDirectory(longest)); // a stream is no storage
    ASSERT_TRUE(file.Flush());
    file.Close();

    const std::string bytes = ReadTestFile(folder / "names.xls");
    // Header, allocation-table sector and directory sector only; the empty stream takes no sector.
    EXPECT_EQ(1536u, bytes.size()); // nothing was written by the refused calls
    // Name-length field of entry 1: 2 * 31 + 2 = 64.
    EXPECT_EQ(64, bytes[1024 + 128 + 64]);
    EXPECT_EQ(StreamLine(std::string(31, 'n'), ""), OleListing(folder / "names.xls"));
}

TEST(CompoundFile, CreateNeedsAnExistingFolder)
{
    TempFolder folder;
    CXlsCompoundFile file;
    EXPECT_FALSE(file.Create(folder / "fehlt" / "book.xls"));
    EXPECT_FALSE(file.IsOpen());
    // Flush on a file that was never opened fails.
    EXPECT_FALSE(file.Flush());
    EXPECT_FALSE(std::filesystem::exists(folder / "fehlt"));
}

TEST(CompoundFile, FlushReportsAFailedWrite)
{
    TempFolder folder;
    CXlsCompoundFile file;
    ASSERT_TRUE(file.Create(folder / "book.xls"));
    ASSERT_EQ(1, file.MakeFile(u"Workbook"));
    // A folder that took the file's place meanwhile cannot be replaced.
    std::filesystem::create_directories(folder / "book.xls" / "inhalt");
    EXPECT_FALSE(file.Flush());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "book.xls" / "inhalt"));
    // The folder holds only that directory, so the failed Flush left no other file behind.
    EXPECT_EQ(1u, std::distance(std::filesystem::directory_iterator(folder.Path()), {}));
}

// Storages and streams in several levels, more entries than one directory sector holds, names that sort by
// length before their letters; the independent reader walks the directory through the links.
TEST(CompoundFile, StoragesAndStreamsInSeveralLevels)
{
    TempFolder folder;
    CXlsCompoundFile file;
    ASSERT_TRUE(file.Create(folder / "tree.xls"));
    EXPECT_EQ(1, file.MakeFile(u"\\Kunde\\Adresse\\Name"));      // makes both storages
    EXPECT_EQ(1, file.MakeFile(u"Kunde\\Ort"));
    EXPECT_EQ(1, file.ChangeDirectory(u"Kunde"));
    EXPECT_EQ(1, file.MakeFile(u"Zz"));                         // into the current storage
    EXPECT_EQ(1, file.MakeFile(u"\\Ort"));                      // a name used in another storage too
    EXPECT_EQ(1, file.ChangeDirectory(u".."));
    // ".." at the root still returns Done.
    EXPECT_EQ(1, file.ChangeDirectory(u".."));                  // the root stays the root
    EXPECT_EQ(1, file.MakeDirectory(u"Leer"));
    EXPECT_EQ(1, file.MakeFile(u"B"));
    EXPECT_EQ(1, file.MakeFile(u"a"));
    EXPECT_EQ(-6, file.MakeDirectory(u"\\Kunde\\Adresse"));
    // 5000 bytes is over the cutoff, so the stream gets sectors of its own; the three smaller
    // streams go to the mini stream.
    EXPECT_EQ(1, file.WriteFile(u"\\Kunde\\Adresse\\Name", Pattern(5000)));
    EXPECT_EQ(1, file.WriteFile(u"Kunde\\Ort", "Berlin"));
    EXPECT_EQ(1, file.WriteFile(u"Ort", "Hamburg"));
    EXPECT_EQ(1, file.WriteFile(u"a", Pattern(100)));
    ASSERT_TRUE(file.Flush());
    file.Close();

    // Ten entries fill the directory sectors 1 to 3, made before any stream sector.
    const std::string bytes = ReadTestFile(folder / "tree.xls");
    std::vector<std::string> names;
    // Four entries fit a directory sector, so three sectors give twelve slots; the last two are
    // empty. Names are read from the low byte of each UTF-16 unit, which serves these ASCII names.
    for (std::size_t entry = 0; entry < 12; ++entry) {
        std::string name;
        for (std::size_t at = 1024 + 128 * entry; bytes[at] != 0; at += 2)
            name += bytes[at];
        names.push_back(name + "/" + std::to_string(IntAt(bytes, 1024 + 128 * entry + 120)));
    }
    // The root's size 256 is four small blocks: one each for "Berlin" and "Hamburg", two for the
    // 100 bytes. The written order differs from the order of creation; "Ort/7" is the root's
    // stream and "Ort/6" the one in Kunde.
    EXPECT_EQ(names, (std::vector<std::string>{"Root Entry/256", "B/0", "a/100", "Zz/0", "Ort/7", "Ort/6", "Leer/0",
                                               "Name/5000", "Kunde/0", "Adresse/0", "/0", "/0"}));
    EXPECT_EQ(StreamLine("B", "") + "storage Kunde\nstorage Kunde/Adresse\n" + StreamLine("Kunde/Adresse/Name", Pattern(5000)) +
                  StreamLine("Kunde/Ort", "Berlin") + StreamLine("Kunde/Zz", "") + "storage Leer\n" +
                  StreamLine("Ort", "Hamburg") + StreamLine("a", Pattern(100)),
              OleListing(folder / "tree.xls"));
}

// Past the header's 109 slots the next allocation-table sector is listed in an extension sector.
TEST(CompoundFile, AllocationTableBeyondTheHeaderSlots)
{
    TempFolder folder;
    const std::string data = Pattern(13850 * 512);
    const std::string file = WriteWorkbookStream(folder, data);

    // Table sector k lies at sector 128 * k. The stream needs 110 such sectors, one more than the
    // header's 109 slots.
    EXPECT_EQ(110, IntAt(file, 44));
    EXPECT_EQ(13953, IntAt(file, 68)); // first extension sector, right after the 110th table sector
    EXPECT_EQ(1, IntAt(file, 72));
    // The last header slot, 108, lists sector 128 * 108 = 13824.
    EXPECT_EQ(128 * 108, IntAt(file, 76 + 4 * 108));
    const std::size_t extension = (13953 + 1) * 512;
    // The extension sector lists the 110th table sector, 13952. Its other slots are unused, and
    // its last four bytes end the extension chain with -2.
    EXPECT_EQ(13952, IntAt(file, extension));
    EXPECT_EQ(-1, IntAt(file, extension + 4));
    EXPECT_EQ(-2, IntAt(file, extension + 508));
    const std::size_t lastTable = (13952 + 1) * 512; // entries 13952 onward
    // Entry 13952 marks the table's own sector (-3) and 13953 the extension sector (-4); the
    // stream's sector 13954 continues in 13955.
    EXPECT_EQ(-3, IntAt(file, lastTable));
    EXPECT_EQ(-4, IntAt(file, lastTable + 4));
    EXPECT_EQ(13955, IntAt(file, lastTable + 8));
    // Sectors 2 to 13961 are 13960, minus 109 table sectors and one extension sector, which leaves
    // the 13850 the stream needs.
    EXPECT_EQ((13961u + 2) * 512, file.size());
    EXPECT_EQ(StreamLine("Workbook", data), OleListing(folder / "book.xls"));
}

TEST(CompoundFile, RewrittenStreamReleasesWhatItNoLongerNeeds)
{
    TempFolder folder;
    CXlsCompoundFile file;
    ASSERT_TRUE(file.Create(folder / "book.xls"));
    ASSERT_EQ(1, file.MakeFile(u"Workbook"));
    // 10000 bytes take 20 sectors, 5000 take 10; the rewrite keeps the start of the chain.
    ASSERT_EQ(1, file.WriteFile(u"Workbook", Pattern(10000))); // sectors 2 to 21
    const std::string shorter(5000, 'k');
    ASSERT_EQ(1, file.WriteFile(u"Workbook", shorter)); // sectors 2 to 11
    ASSERT_TRUE(file.Flush());

    std::string bytes = ReadTestFile(folder / "book.xls");
    EXPECT_EQ(-2, AllocationEntry(bytes, 11));
    for (std::size_t sector = 12; sector <= 21; ++sector) {
        // Released sectors are freed in the table and their bytes cleared to zero.
        EXPECT_EQ(-1, AllocationEntry(bytes, sector));
        EXPECT_EQ(std::string(512, '\0'), bytes.substr((sector + 1) * 512, 512));
    }
    EXPECT_EQ(StreamLine("Workbook", shorter), OleListing(folder / "book.xls"));

    // "kurz" is under the cutoff and goes to the mini stream, reusing sector 2 for the mini stream
    // and 3 for its table. Sector 4 stays free, so the stream's old sectors were released. The
    // file is still open after each Flush, so it can be rewritten and flushed again.
    ASSERT_EQ(1, file.WriteFile(u"Workbook", "kurz")); // into the mini stream, sectors 2 and 3 reused
    ASSERT_TRUE(file.Flush());
    bytes = ReadTestFile(folder / "book.xls");
    EXPECT_EQ(2, IntAt(bytes, 1024 + 116));
    EXPECT_EQ(3, IntAt(bytes, 60));
    EXPECT_EQ(-1, AllocationEntry(bytes, 4));
    EXPECT_EQ(StreamLine("Workbook", "kurz"), OleListing(folder / "book.xls"));

    ASSERT_EQ(1, file.WriteFile(u"Workbook", ""));
    ASSERT_TRUE(file.Flush());
    bytes = ReadTestFile(folder / "book.xls");
    // An empty stream has no start (-2), and its former small block at file block 3, byte 1536, is
    // zeroed.
    EXPECT_EQ(-2, IntAt(bytes, 1024 + 128 + 116));
    EXPECT_EQ(std::string(64, '\0'), bytes.substr(3 * 512, 64)); // the small block was cleared
    EXPECT_EQ(StreamLine("Workbook", ""), OleListing(folder / "book.xls"));
}
