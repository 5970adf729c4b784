// Files of the previous program version: read, converted into the current positions and refused when
// damaged.
#include "core/position/PositionData.h"
#include "core/position/tests/BlobBytes.h"
#include "core/project/ProjectData.h"
#include "core/projectfile/ProjectFile.h"
#include "core/stream/MemStream.h"
#include "import/legacy/LegacyProject.h"
#include "import/legacy/tests/LegacyFileBytes.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "plugins/combination/data/KombinationData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using Bytes = std::vector<unsigned char>;
using Item = LegacyFileBytes::Item;

// Windows-1252: "ö" is 0xF6.
const std::string PreviousVersionText = "Das zu \xF6" "ffnende Projekt wurde mit einer vorhergehenden Programmversion "
                                        "erstellt.\nBitte kontrollieren Sie alle Positionen des Projektes auf "
                                        "Richtigkeit!";
// For every damaged file this is the only message shown, so the previous-version notice does not
// come first.
const std::string DamagedText = "Fehler: Datei ist fehlerhaft!";

// Items are stored as programme, article id, options for key bytes 10 to 19; 3, 5 and 7 are subtracted
// from the article id when the article id, the options and the programme are valid.
const std::string Tables = "key 10 19 PAO 3 5 7\n"
                           "option 1 0 0x3 0x10\n"
                           "option 1 0 0x4 0x20\n"
                           "id 100 101 1 0\n"
                           "map 200 201 clear\n"
                           "device 805 DEV-805\n";
// Key byte 17 lies in the band 10 to 19 of Tables, so items are read as programme, article,
// options.
constexpr int Key = 17;

// An item whose numbers are all valid, stored after the key byte 17.
Item Stored(std::int32_t article, std::int32_t bits, std::int32_t programme, std::vector<std::int32_t> extras = {})
{
    // The article id is raised by 15, the sum 3 + 5 + 7 that restoring takes off when all three
    // numbers are valid: Stored(100, 0x5, 1211) holds 115 in the middle slot and is restored to
    // 100.
    return {{programme, article + 15, bits}, std::move(extras)};
}

std::filesystem::path TablesFile(const std::string& text)
{
    // Each call overwrites the same file, so the tables of one Open hold only until the next.
    const std::filesystem::path path = std::filesystem::path(PLAVORA_TEST_BINARY_DIR) / "LegacyConversion.txt";
    EXPECT_TRUE(platform::WriteFileAtomic(path, text));
    return path;
}

struct Opened {
    int result = 0;
    CProjectData project;
    std::vector<platform::MessageRequest> messages;
};

// Runs the whole opening path: ReadProjectFile gets the bytes and, as its converter for the old
// format, a lambda that reads them with the tables just written, while ScriptedMessages collects
// each message shown meanwhile.
Opened Open(const std::string& bytes, const std::string& tables = Tables)
{
    const std::filesystem::path tablesFile = TablesFile(tables);
    platform::ScriptedMessages script;
    CMemStream stream;
    stream.LoadFromBytes(bytes.data(), bytes.size());
    Opened opened;
    const auto convert = [&tablesFile](CMemStream& old, CProjectData& read) {
        return ReadLegacyProject(old, read, tablesFile);
    };
    opened.result = ReadProjectFile(std::move(stream), opened.project, convert);
    opened.messages = script.Shown();
    return opened;
}

Bytes BlobOf(const CProjectData& project, std::size_t index)
{
    const CSharedBytes& data = project.GetPositions().at(index).Data;
    return Bytes(data.GetData(), data.GetData() + data.GetSize());
}

// The placeholder common part of every converted position: status 2, range start 1, price 0 with two
// decimals, the amount without decimals, one line "???", no parts, no typed-in number.
BlobBytes Common(int flags, double amount, int unitType)
{
    // The old int amount is written as a double; the last argument is the unit type, which the
    // expectations set to 1 for a combination and 0 for every other kind.
    BlobBytes common;
    common.I32(1).I32(flags).I32(2).I32(1).F64(0.0).I32(2).F64(amount).I32(0).I32(unitType);
    common.I32(1).Str("???").Str("").Str("");
    common.U8(0).Str("");
    return common;
}

Bytes StringData(const std::string& text)
{
    return BlobBytes().I32(1).Str(text).Bytes();
}

// Header, frame slot and gangs of KombinationData; segments follow.
BlobBytes KombinationHead(int kind, int horizontal, std::int32_t insert, std::int32_t frame, int gangs)
{
    // Orientation 1 of the old record gives horizontal 0, any other gives 1; insert is the
    // record's programme id and frame the programme id of its first item.
    BlobBytes bytes;
    bytes.I32(1).U8(kind).U8(horizontal).I32(insert).I32(frame).U8(gangs);
    return bytes;
}

BlobBytes& Segment(BlobBytes& bytes, std::int32_t device, std::int32_t extras, std::vector<std::int32_t> ids = {})
{
    bytes.I32(device).I32(extras).U8(static_cast<int>(ids.size()));
    for (const std::int32_t id : ids)
        bytes.I32(id);
    return bytes;
}

// Each old record becomes a position in file order, except kind 9, which leaves none; the eight
// project texts and the selling level come from the header, and one notice about the previous
// version is shown with an Ok button and no icon.
TEST(LegacyProjectTest, EveryKindBecomesThePositionOfItsPlugIn)
{
    LegacyFileBytes file(Key);
    file.Texts({"P-7", "Herr", "Hans", "Muster", "Hauptstra\xDF" "e 1", "12345", "K\xF6ln", "Neubau"}).SellingLevel(3);
    file.WithText(3, 9, "K\xFC" "che");
    file.WithText(4, 9, "bauseits");
    file.Record({9, 0, 1, -1, -1, -1, -1, -1}); // an unknown kind is skipped, whatever it holds
    // Price 1999 is in hundredths and becomes 19.99; orderable 1 becomes the final byte 1 of the
    // free position.
    file.WithText(7, 3, "Montage", 1, 1999);
    file.WithText(6, 4, "OX 2001 00");
    // Kind 5 keeps nothing of its record: its position has empty private data, flags 0x600 and
    // amount 0, although the record holds 9.
    file.Record({5, 0, 9, 0, 0, 0, 0, 0});
    // Two gangs, vertical: the frame, an insert of the id table with extra ids, one mapped with its bits
    // cleared whose programme is not valid, and an item beyond the gangs.
    file.Kombination(1, 2, 2, 1, 1203,
                     {Stored(10000002, 0, 1210), Stored(100, 0x5, 1211, {7, 9}), {{-5, 200 + 8, 0x8}, {}},
                      Stored(999, 0, 1)});
    // A complete device, any orientation but 1 is horizontal; its gang count is always 1.
    file.Kombination(2, 1, 0, 0, 3001, {Stored(0, 0, 0), Stored(50010, 0x1, 3001)});
    // Fewer items than gangs: the gangs without an item are empty.
    file.Kombination(1, 1, 3, 1, 1203, {Stored(10000003, 0, 1210)});
    // An item with a device type code that the tables know: a catalogue single part of the combination's amount.
    file.Kombination(1, 5, 1, 1, 1203, {Stored(10000001, 0, 1210), Stored(805, 0, 1210)});

    const Opened opened = Open(file.Bytes());
    ASSERT_EQ(opened.result, 1);
    ASSERT_EQ(opened.messages.size(), 1u);
    EXPECT_EQ(opened.messages[0].text, PreviousVersionText);
    EXPECT_EQ(opened.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(opened.messages[0].icon, MessageIcon::None);

    const CProjectData& project = opened.project;
    EXPECT_EQ(project.ProjectNr, "P-7");
    EXPECT_EQ(project.Salutation, "Herr");
    EXPECT_EQ(project.Name1, "Hans");
    EXPECT_EQ(project.Name2, "Muster");
    EXPECT_EQ(project.Street, "Hauptstra\xDF" "e 1");
    EXPECT_EQ(project.Zipcode, "12345");
    EXPECT_EQ(project.City, "K\xF6ln");
    EXPECT_EQ(project.ProjectInfo, "Neubau");
    EXPECT_EQ(project.SellingLevel, 3);
    EXPECT_TRUE(project.NumberingScheme.Rules.empty());

    // The frame item 10000002 is the first segment and its programme 1210 the frame slot. Article
    // 100 maps to 101, bits 0x5 rebuilt to 0x30 (0x1 under mask 0x3, 0x4 under 0x4), extra ids
    // kept. The item {-5, 208, 0x8} has an invalid programme, so 208 − 3 − 5 = 200, which the map
    // rule makes 201 with bits cleared; the fourth item lies beyond the two gangs and is dropped.
    BlobBytes kombination = KombinationHead(1, 0, 1203, 1210, 2);
    Segment(kombination, 10000002, 0);
    Segment(kombination, 101, 0x30, {7, 9});
    Segment(kombination, 201, 0);
    // Kind 2 gets gang count 1 though the record says 0, and frame 0 from its all-zero first item;
    // article 50010 has no row, so its bit 0x1 stays.
    BlobBytes device = KombinationHead(2, 1, 3001, 0, 1);
    Segment(device, 0, 0);
    Segment(device, 50010, 0x1);
    BlobBytes fewerItems = KombinationHead(1, 0, 1203, 1210, 3);
    Segment(fewerItems, 10000003, 0);
    for (int gang = 1; gang <= 3; ++gang)
        Segment(fewerItems, 0, 0);
    const Bytes freePosition =
        BlobBytes().I32(1).Str("").Str("").Str("Montage").F64(1999 * 0.01).I32(1).U8(1).Bytes();

    // Kinds 3 and 4 lose their amount 9 and carry flags 0x100 and 0x400. The last combination
    // holds device code 805 (stored 820 less 15), so it becomes one text position "DEV-805" with
    // the combination's amount 5 and no frame.
    const std::vector<Bytes> expected = {
        MakeBlob(2, 1, 1, BlobBytes().I32(2).Str("K\xFC" "che").I32(0).Bytes(), Common(0x100, 0, 0)),
        MakeBlob(4, 1, 1, StringData("bauseits"), Common(0x400, 0, 0)),
        MakeBlob(3, 1, 1, freePosition, Common(0, 3, 0)),
        MakeBlob(1, 1, 3, StringData("OX 2001 00"), Common(0, 4, 0)),
        MakeBlob(2, 1, 2, {}, Common(0x600, 0, 0)),
        MakeBlob(1, 1, 1, kombination.Bytes(), Common(0, 2, 1)),
        MakeBlob(1, 1, 2, device.Bytes(), Common(0, 1, 1)),
        MakeBlob(1, 1, 1, fewerItems.Bytes(), Common(0, 1, 1)),
        MakeBlob(1, 1, 3, StringData("DEV-805"), Common(0, 5, 0)),
    };
    ASSERT_EQ(project.GetCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(BlobOf(project, i), expected[i]) << "position " << i;
}

// Each of the 21 converted combinations must read back through the position blob and
// KombinationData readers.
TEST(LegacyProjectTest, ConvertedCombinationsReadBackAsTheModelStoresThem)
{
    LegacyFileBytes file(Key);
    // For one to five gangs and 0, gangs, gangs + 1 or 8 items, a combination always has gangs + 1
    // segments: position i has i / 4 + 1 gangs, so i / 4 + 2 segments.
    for (int gangs = 1; gangs <= 5; ++gangs)
        for (int items : {0, gangs, gangs + 1, 8})
            file.Kombination(1, 1, gangs, 1, 1203,
                             std::vector<Item>(static_cast<std::size_t>(items), Stored(100, 1, 2)));
    // Kind 2 with 7 gangs is not refused and is stored with one gang, so two segments.
    file.Kombination(2, 1, 7, 1, 3001, {Stored(0, 0, 0)});
    const Opened opened = Open(file.Bytes());
    ASSERT_EQ(opened.result, 1);
    ASSERT_EQ(opened.project.GetCount(), 21u);
    for (std::size_t i = 0; i < opened.project.GetCount(); ++i) {
        const Bytes bytes = BlobOf(opened.project, i);
        CByteReader privateData;
        ASSERT_EQ(CPositionData::ReadPositionBlob(CByteReader(bytes.data(), bytes.size()), nullptr, nullptr,
                                                  &privateData, nullptr),
                  1);
        combination::KombinationData data;
        ASSERT_TRUE(combination::ReadKombinationData(privateData, data)) << "position " << i;
        EXPECT_EQ(data.Segments.size(), i < 20 ? i / 4 + 2 : 2u) << "position " << i;
    }
}

TEST(LegacyProjectTest, SellingLevelIsCheckedLikeANewProjectFiles)
{
    // Levels 0, 4, −1 and the largest int each become 1 without refusing the file, while level 3
    // is kept in the first test.
    for (const std::int32_t level : {0, 4, -1, 0x7FFFFFFF}) {
        const Opened opened = Open(LegacyFileBytes(Key).SellingLevel(level).Bytes());
        ASSERT_EQ(opened.result, 1) << level;
        EXPECT_EQ(opened.project.SellingLevel, 1) << level;
        EXPECT_EQ(opened.project.GetCount(), 0u) << level;
    }
}

TEST(LegacyProjectTest, KeyByteOutsideTheBandsIsReportedOnceAndLeavesTheItemsEmpty)
{
    // Keys 9, 60 and 255 find no band: the file still opens, a program error with the error icon
    // follows the notice once, although two combinations need a band, and every item number reads
    // as 0.
    for (const int key : {9, 60, 255}) {
        LegacyFileBytes file(key);
        file.Kombination(1, 1, 2, 1, 1203, {Stored(10000002, 0, 1210), Stored(100, 1, 1)});
        file.Kombination(1, 1, 1, 1, 1203, {Stored(10000001, 0, 1210)});
        file.WithText(3, 0, "Titel");
        const Opened opened = Open(file.Bytes());
        ASSERT_EQ(opened.result, 1) << key;
        ASSERT_EQ(opened.messages.size(), 2u) << key;
        EXPECT_EQ(opened.messages[0].text, PreviousVersionText) << key;
        EXPECT_EQ(opened.messages[1].text.rfind("Programmfehler: Datei:LegacyProject.cpp, Zeile:", 0), 0u) << key;
        EXPECT_EQ(opened.messages[1].icon, MessageIcon::Error) << key;
        ASSERT_EQ(opened.project.GetCount(), 3u) << key;

        // All numbers 0 give frame slot 0 and three segments of device 0 without bits.
        BlobBytes empty = KombinationHead(1, 0, 1203, 0, 2);
        Segment(Segment(Segment(empty, 0, 0), 0, 0), 0, 0);
        EXPECT_EQ(BlobOf(opened.project, 0), MakeBlob(1, 1, 1, empty.Bytes(), Common(0, 1, 1))) << key;
    }
}

TEST(LegacyProjectTest, DamagedFilesAreRefused)
{
    const auto fileWith = [](auto&& build) {
        LegacyFileBytes file(Key);
        build(file);
        return file.Bytes();
    };
    const auto patched = [](std::string bytes, std::size_t offset, std::int32_t value) {
        LegacyFileBytes::Put(bytes, offset, value);
        return bytes;
    };
    const std::string empty = LegacyFileBytes(Key).Bytes();
    // A file without data or records ends where its position table starts, so an offset equal to
    // its size points just past the last byte.
    const std::size_t tableOffset = empty.size(); // where the position table of a file without data begins
    // A text that runs to the end of the file without a zero byte.
    std::string unterminated = empty + "abc";
    // Offset 35 is the second project text, the salutation, here pointed at three bytes that end
    // the file without a zero.
    LegacyFileBytes::Put(unterminated, 35, static_cast<std::int32_t>(empty.size()));
    // One item table of 30 items, used by three combinations: more bytes than the file has.
    LegacyFileBytes repeated(Key);
    // 30 items of 24 bytes make 720; three records reading them all need 2160 bytes against a file
    // of 67 + 720 + 96 = 883, so the file is refused though each table lies within it.
    const std::int32_t items = repeated.Items(std::vector<Item>(30, Stored(100, 0, 1)));
    for (int i = 0; i < 3; ++i)
        repeated.Record({1, 0, 1, 1, 1, 1, items, 30});
    LegacyFileBytes extras(Key);
    const std::int32_t itemTable = extras.Items({Stored(1, 0, 1)});
    extras.Record({1, 0, 1, 1, 1, 1, itemTable, 1});
    // An item record holds a marker, three numbers and the extras offset, so its extras count sits
    // at byte 20; it is set to −1.
    const std::string negativeExtras = patched(extras.Bytes(), static_cast<std::size_t>(itemTable) + 20, -1);
    LegacyFileBytes repeatedText(Key);
    // 201 bytes with the zero, read by three records, make 603 against a file of 67 + 201 + 96 =
    // 364.
    const std::int32_t text = repeatedText.Text(std::string(200, 'x'));
    for (int i = 0; i < 3; ++i)
        repeatedText.Record({3, 0, 0, text, 0, 0, 0, 0});

    struct Case {
        const char* name;
        std::string bytes;
    };
    // Offset 59 is the eighth project text and 67 the first byte after the header; kind 1 refuses
    // 0 and 6 gangs, although kind 2 with 0 gangs opened in the first test.
    const Case cases[] = {
        {"header cut short", empty.substr(0, 66)},
        {"only the signature and 12 bytes", empty.substr(0, 16)},
        {"position table past the end", patched(fileWith([](auto& f) { f.WithText(3, 0, "T"); }), 23, 0x7FFFFFF0)},
        {"position table at a negative offset", patched(fileWith([](auto& f) { f.WithText(3, 0, "T"); }), 23, -4)},
        {"negative position count", patched(empty, 27, -1)},
        {"more positions than the table holds", patched(fileWith([](auto& f) { f.WithText(3, 0, "T"); }), 27, 2)},
        {"project text past the end", patched(empty, 59, static_cast<std::int32_t>(tableOffset))},
        {"project text at a negative offset", patched(empty, 31, -1)},
        {"project text without its zero byte", unterminated},
        {"position text past the end", fileWith([](auto& f) { f.Record({4, 0, 0, 100000, 0, 0, 0, 0}); })},
        {"free position text at a negative offset", fileWith([](auto& f) { f.Record({7, 0, 0, -8, 0, 0, 0, 0}); })},
        {"item table past the end", fileWith([](auto& f) { f.Record({1, 0, 1, 1, 1, 1, 100000, 1}); })},
        {"negative item count", fileWith([](auto& f) { f.Record({2, 0, 1, 1, 1, 1, 67, -1}); })},
        {"more items than the file holds", fileWith([](auto& f) { f.Record({1, 0, 1, 1, 1, 1, 67, 0x10000000}); })},
        {"256 extra ids on an item",
         fileWith([](auto& f) { f.Kombination(1, 1, 1, 1, 1, {Stored(1, 0, 1, std::vector<std::int32_t>(256, 4))}); })},
        {"negative extra id count", negativeExtras},
        {"combination of 0 gangs", fileWith([](auto& f) { f.Kombination(1, 1, 0, 1, 1, {Stored(1, 0, 1)}); })},
        {"combination of 6 gangs", fileWith([](auto& f) { f.Kombination(1, 1, 6, 1, 1, {Stored(1, 0, 1)}); })},
        {"items repeated", repeated.Bytes()},
        {"texts repeated", repeatedText.Bytes()},
    };
    for (const Case& c : cases) {
        const Opened opened = Open(c.bytes);
        EXPECT_EQ(opened.result, 0) << c.name;
        ASSERT_EQ(opened.messages.size(), 1u) << c.name;
        EXPECT_EQ(opened.messages[0].text, DamagedText) << c.name;
        EXPECT_EQ(opened.messages[0].icon, MessageIcon::Error) << c.name;
    }
}

TEST(LegacyProjectTest, TablesThatCannotBeReadStopTheOpeningWithTheirLine)
{
    LegacyFileBytes file(Key);
    file.WithText(3, 0, "Titel");
    const Opened opened = Open(file.Bytes(), "key 0 59 AOP 0 0 0\n\nid 1 2 3\n");
    EXPECT_EQ(opened.result, 0);
    ASSERT_EQ(opened.messages.size(), 1u);
    const std::string path =
        platform::AnsiFromPath(std::filesystem::path(PLAVORA_TEST_BINARY_DIR) / "LegacyConversion.txt");
    EXPECT_EQ(opened.messages[0].text, "Fehler: Datei: '" + path + "' ist in Zeile 3 fehlerhaft!");
    EXPECT_EQ(opened.messages[0].icon, MessageIcon::Error);
}

// A missing tables file gives empty tables rather than an error, and a free position needs none:
// price 5 becomes 0.05, orderable 0 the byte 0, and one message is shown.
TEST(LegacyProjectTest, WithoutTablesFileKindsThreeToSevenConvertAlike)
{
    LegacyFileBytes file(Key);
    file.WithText(7, 2, "Lampe", 0, 5);
    CMemStream stream;
    const std::string bytes = file.Bytes();
    stream.LoadFromBytes(bytes.data(), bytes.size());
    platform::ScriptedMessages script;
    CProjectData project;
    const std::filesystem::path missing = std::filesystem::path(PLAVORA_TEST_BINARY_DIR) / "missing.txt";
    ASSERT_EQ(ReadProjectFile(std::move(stream), project,
                              [&missing](CMemStream& old, CProjectData& read) { return ReadLegacyProject(old, read, missing); }),
              1);
    ASSERT_EQ(project.GetCount(), 1u);
    EXPECT_EQ(BlobOf(project, 0),
              MakeBlob(3, 1, 1, BlobBytes().I32(1).Str("").Str("").Str("Lampe").F64(5 * 0.01).I32(1).U8(0).Bytes(),
                       Common(0, 2, 0)));
    EXPECT_EQ(script.Shown().size(), 1u);
}

} // namespace
