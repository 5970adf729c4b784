/*
 * Checks the blob writer against bytes built by hand with BlobBytes, and the three readers against
 * those bytes. The tests cover every field, the typed-number tail, reading blob after blob into
 * the same outputs, and refusing blobs that are cut short or declare counts and sizes they do not
 * hold. TextLine and Combination give the records, and TextLineCommon and CombinationCommonBody
 * give their common parts. Tests append the combination's typed-number tail themselves.
 */
#include "core/position/PositionData.h"

#include "core/position/PositionCodes.h"
#include "core/position/tests/BlobBytes.h"
#include "core/stream/MemStream.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Contents(const CMemStream& stream)
{
    // Copies the whole content from the start, whatever the stream's position.
    return Bytes(stream.GetBuffer(), stream.GetBuffer() + stream.GetLength());
}

CMemStream StreamOf(const Bytes& bytes)
{
    CMemStream stream;
    stream.LoadFromBytes(bytes.data(), bytes.size());
    return stream;
}

// Reads the blob where it lies; the private data is copied out of it.
int Read(const Bytes& blob, PositionHeader* header, PositionCommon* common, Bytes* privateData = nullptr,
         UnitDataArray* units = nullptr)
{
    // This reader points into blob; copying its bytes out gives the caller bytes of its own.
    CByteReader privateBytes;
    const int result = CPositionData::ReadPositionBlob(CByteReader(blob.data(), blob.size()), header, common,
                                                       privateData ? &privateBytes : nullptr, units);
    if (privateData)
        privateData->assign(privateBytes.GetBuffer(), privateBytes.GetBuffer() + privateBytes.GetLength());
    return result;
}

// A text line: no private data, no parts, one description line, no typed-in number.
CPositionData TextLine()
{
    CPositionData data;
    data.SetHeader(PlugInType::TextLine, 1, PositionKind::Single);
    // NoNumber without UnitAsText or PartsList, so the common part holds a unit code and no parts
    // count.
    data.SetData(PositionFlags::NoNumber, PositionStatus::None, 0, 0.0, 2, 0.0, 0, UnitCode::None, nullptr,
                 {{"Zwischentext", "", ""}}, nullptr, 0, "");
    return data;
}

BlobBytes TextLineCommon()
{
    BlobBytes common;
    // Version 1, flags 0x400, status 0, range start 0, price 0.0, price decimals 2, amount 0.0,
    // amount decimals 0, unit code 0.
    common.I32(1).I32(0x400).I32(0).I32(0).F64(0.0).I32(2).F64(0.0).I32(0).I32(0);
    // A line count of 1, then the line's three texts.
    common.I32(1).Str("Zwischentext").Str("").Str("");
    // Typed-number flag byte 0 and an empty number.
    common.U8(0).Str("");
    return common;
}

UnitData Part(const char* articleNr, double listPrice)
{
    UnitData unit;
    unit.Amount = 2;
    unit.AmountDecimals = 0;
    unit.Producer = "Givo";
    unit.ArticleNr = articleNr;
    unit.EAN = "4099999";
    // The escape is a single byte above 0x7F; texts go through byte for byte.
    unit.Description = "Wippe \xE4";
    unit.ExtraValue = 7;
    unit.ListPrice = listPrice;
    unit.DiscountGroup = "A1";
    unit.UnitType = UnitCode::Piece;
    return unit;
}

// A combination with private data, a unit text, two parts (one with a unit text) and a typed-in number.
CPositionData Combination()
{
    UnitDataArray units{Part("0123", 12.5), Part("0456", 3.25)};
    // The second part carries its unit as text, so its bytes hold "Satz" where the first part's
    // hold code 1.
    units[1].Flags = PositionFlags::UnitAsText;
    units[1].UnitType = 0;
    units[1].UnitText = "Satz";
    const std::string unitText = "Paar";
    CPositionData data;
    data.SetHeader(PlugInType::Combination, 1, PositionKind::Kombination);
    // UnitAsText puts "Paar" where the unit code would be, and PartsList makes the two parts
    // written.
    data.SetData(PositionFlags::AmountAndPrice | PositionFlags::UnitAsText | PositionFlags::RebuildOnRenumber
                     | PositionFlags::PartsList,
                 PositionStatus::Correct, 1, 31.5, 2, 3.0, 1, UnitCode::None, &unitText,
                 {{"Schalter", "Reinweiß", ""}, {"", "", "IP20"}}, &units, 1, "5.1");
    return data;
}

void AppendPart(BlobBytes& bytes, int flags, const char* articleNr, double listPrice, int unitType,
                const char* unitText)
{
    // Same order as the writer's part: flags, amount, decimals, producer, article number, EAN,
    // description, extra value, list price, discount group, then the unit.
    bytes.I32(flags).F64(2.0).I32(0).Str("Givo").Str(articleNr).Str("4099999").Str("Wippe \xE4").I32(7);
    bytes.F64(listPrice).Str("A1");
    // 0x10 is UnitAsText.
    if (flags & 0x10)
        bytes.Str(unitText);
    else
        bytes.I32(unitType);
}

// The common part of Combination() up to and including its parts list.
BlobBytes CombinationCommonBody()
{
    BlobBytes common;
    // 0x01 | 0x10 | 0x20 | 0x80 is 0xB1, and the text "Paar" stands where the unit code would be.
    common.I32(1).I32(0x01 | 0x10 | 0x20 | 0x80).I32(1).I32(1).F64(31.5).I32(2).F64(3.0).I32(1).Str("Paar");
    common.I32(2).Str("Schalter").Str("Reinweiß").Str("").Str("").Str("").Str("IP20");
    // The parts count, present because 0x80 is among the flags.
    common.I32(2);
    AppendPart(common, 0, "0123", 12.5, 1, "");
    AppendPart(common, 0x10, "0456", 3.25, 0, "Satz");
    return common;
}

// Three bytes, so the common part after them starts at offset 27.
const Bytes CombinationPrivate{0xAA, 0xBB, 0xCC};

} // namespace

TEST(PositionBlob, BlobWithoutPrivateDataHasItsCommonPartAtOffset24)
{
    CMemStream out;
    // A stale int that the writer must remove.
    out.WriteInt(99); // emptied by the writer
    ASSERT_EQ(1, TextLine().WriteBlob(out, nullptr));
    // With no private data, the common part starts right after the 24 header bytes.
    EXPECT_EQ(MakeBlob(4, 1, 1, {}, TextLineCommon()), Contents(out));
    // The writer's final seek leaves the position at the end.
    EXPECT_EQ(out.GetLength(), out.GetPosition());
}

TEST(PositionBlob, CommonPartAloneIsTheBlobsTail)
{
    CMemStream out;
    TextLine().WriteCommon(out);
    // The same bytes as the blob from offset 24 on.
    EXPECT_EQ(TextLineCommon().Bytes(), Contents(out));
}

TEST(PositionBlob, BlobWithPrivateDataPartsUnitTextAndTypedNumber)
{
    CMemStream privateData;
    privateData.Write(CombinationPrivate.data(), CombinationPrivate.size());
    // The private data is taken from its start whatever the stream's position.
    privateData.Seek(1);
    BlobBytes common = CombinationCommonBody();
    // Flag byte 1 and "5.1" complete the common part.
    common.U8(1).Str("5.1");

    CMemStream out;
    Combination().WriteBlob(out, &privateData);
    // All three private bytes are written, although the stream stood at offset 1.
    EXPECT_EQ(MakeBlob(1, 1, 1, CombinationPrivate, common), Contents(out));
}

TEST(PositionBlob, WriterNormalisesTheTypedNumberFlagAndOmitsPartsWithoutTheirFlag)
{
    CPositionData data = TextLine();
    // 5 must be written as the flag byte 1.
    data.ManualNrFlag = 5;
    data.ManualNr = "7";
    // Without PartsList this part leaves no bytes, and neither does a parts count.
    data.Units = {Part("1", 1.0)};
    BlobBytes common;
    common.I32(1).I32(0x400).I32(0).I32(0).F64(0.0).I32(2).F64(0.0).I32(0).I32(0);
    common.I32(1).Str("Zwischentext").Str("").Str("");
    common.U8(1).Str("7");
    CMemStream out;
    data.WriteBlob(out, nullptr);
    EXPECT_EQ(MakeBlob(4, 1, 1, {}, common), Contents(out));
}

TEST(PositionBlob, ReadsEveryFieldOfTheDocumentedLayout)
{
    BlobBytes common = CombinationCommonBody();
    common.U8(1).Str("5.1");
    PositionHeader header;
    PositionCommon c;
    Bytes privateData;
    // A stale part that the read must replace.
    UnitDataArray units{Part("stale", 1.0)};
    ASSERT_EQ(1, Read(MakeBlob(1, 1, 1, CombinationPrivate, common), &header, &c, &privateData, &units));

    EXPECT_EQ(1, header.PlugInTyp);
    EXPECT_EQ(1, header.PlugInNr);
    EXPECT_EQ(1, header.PlugInPositionID);
    EXPECT_EQ(CombinationPrivate, privateData);
    // 0xB1 is the four flags of CombinationCommonBody.
    EXPECT_EQ(0xB1, c.Flags);
    EXPECT_EQ(1, c.Status);
    EXPECT_EQ(1, c.RangeStart);
    EXPECT_EQ(31.5, c.Price);
    EXPECT_EQ(2, c.PriceDecimals);
    EXPECT_EQ(3.0, c.Amount);
    EXPECT_EQ(1, c.AmountDecimals);
    // The unit is text here, so no unit code is read and it stays 0.
    EXPECT_EQ(0, c.UnitType);
    EXPECT_EQ("Paar", c.UnitText);
    ASSERT_EQ(2u, c.Lines.size());
    EXPECT_EQ("Reinweiß", c.Lines[0].Detail1);
    EXPECT_EQ("IP20", c.Lines[1].Detail2);
    EXPECT_EQ(1, c.ManualNrFlag);
    EXPECT_EQ("5.1", c.ManualNr);

    ASSERT_EQ(2u, units.size());
    EXPECT_EQ("0123", units[0].ArticleNr);
    EXPECT_EQ("Givo", units[0].Producer);
    EXPECT_EQ("4099999", units[0].EAN);
    EXPECT_EQ("Wippe \xE4", units[0].Description);
    EXPECT_EQ(7, units[0].ExtraValue);
    EXPECT_EQ(12.5, units[0].ListPrice);
    EXPECT_EQ("A1", units[0].DiscountGroup);
    EXPECT_EQ(1, units[0].UnitType);
    // The first part's unit is a code, so its text is empty.
    EXPECT_EQ("", units[0].UnitText);
    EXPECT_EQ(0x10, units[1].Flags);
    EXPECT_EQ(0, units[1].UnitType);
    EXPECT_EQ("Satz", units[1].UnitText);
    // SourcePosNr is never stored, so freshly read parts have it empty.
    EXPECT_EQ("", units[1].SourcePosNr);
}

TEST(PositionBlob, ReadingBlobAfterBlobIntoTheSameOutputsLeavesNothingOfTheOneBefore)
{
    BlobBytes combination = CombinationCommonBody();
    combination.U8(1).Str("5.1");
    const Bytes combinationBlob = MakeBlob(1, 1, 1, CombinationPrivate, combination);
    PositionCommon c;
    // Three stale parts with texts of their own; the read must shrink them to two and clear those
    // texts.
    UnitDataArray units(3, Part("stale", 1.0));
    for (UnitData& unit : units) {
        unit.UnitText = "alt";
        unit.SourcePosNr = "9"; // what the print data gives parts, never stored
    }
    ASSERT_EQ(1, Read(combinationBlob, nullptr, &c, nullptr, &units));
    ASSERT_EQ(2u, units.size());
    EXPECT_EQ("0123", units[0].ArticleNr);
    EXPECT_EQ("", units[0].UnitText);
    EXPECT_EQ("Satz", units[1].UnitText);
    EXPECT_EQ("", units[0].SourcePosNr);
    EXPECT_EQ("", units[1].SourcePosNr);

    // The text line has no PartsList, so the parts out is emptied; "Paar" and "5.1" from the
    // combination must also be gone.
    ASSERT_EQ(1, Read(MakeBlob(4, 1, 1, {}, TextLineCommon()), nullptr, &c, nullptr, &units));
    ASSERT_EQ(1u, c.Lines.size());
    EXPECT_EQ("Zwischentext", c.Lines[0].Text);
    EXPECT_EQ("", c.Lines[0].Detail1);
    EXPECT_EQ("", c.UnitText);
    EXPECT_EQ(0, c.ManualNrFlag);
    EXPECT_EQ("", c.ManualNr);
    EXPECT_TRUE(units.empty());

    // Reading the combination again regrows the lines and parts.
    ASSERT_EQ(1, Read(combinationBlob, nullptr, &c, nullptr, &units));
    ASSERT_EQ(2u, c.Lines.size());
    EXPECT_EQ("Schalter", c.Lines[0].Text);
    EXPECT_EQ("IP20", c.Lines[1].Detail2);
    EXPECT_EQ(2u, units.size());
}

TEST(PositionBlob, RoundTripKeepsTheRecord)
{
    const CPositionData original = Combination();
    CMemStream privateData;
    privateData.WriteInt(42);
    CMemStream blob;
    original.WriteBlob(blob, &privateData);
    PositionCommon c;
    UnitDataArray units;
    // The writer's stream is handed straight to the reader.
    ASSERT_EQ(1, CPositionData::ReadPositionBlob(blob, nullptr, &c, nullptr, &units));
    EXPECT_EQ(original.UnitText, c.UnitText);
    EXPECT_EQ(original.Lines.size(), c.Lines.size());
    EXPECT_EQ(original.Units.size(), units.size());
    EXPECT_EQ(original.ManualNr, c.ManualNr);
}

// Outputs read blob after blob hold what the last blob has, whatever the blob before left in them.
TEST(PositionBlob, OutputsReadBeforeHoldOnlyTheNextBlobsLinesAndParts)
{
    BlobBytes combinationCommon = CombinationCommonBody();
    combinationCommon.U8(1).Str("5.1");
    const Bytes combination = MakeBlob(1, 1, 1, {}, combinationCommon);
    PositionCommon common;
    UnitDataArray units;
    ASSERT_EQ(1, Read(combination, nullptr, &common, nullptr, &units));
    // Outputs altered after the read, as a caller might alter them.
    units[0].SourcePosNr = "1.1";
    units[1].Description = "changed after reading";

    ASSERT_EQ(1, Read(MakeBlob(4, 1, 1, {}, TextLineCommon()), nullptr, &common, nullptr, &units));
    ASSERT_EQ(1u, common.Lines.size());
    EXPECT_EQ("Zwischentext", common.Lines[0].Text);
    EXPECT_TRUE(units.empty());

    // More stale parts than the blob holds, one of them with a SourcePosNr.
    units = {Part("stale", 9.0), Part("stale", 9.0), Part("stale", 9.0)};
    units[0].SourcePosNr = "2";
    ASSERT_EQ(1, Read(combination, nullptr, &common, nullptr, &units));
    ASSERT_EQ(2u, units.size());
    EXPECT_EQ("0123", units[0].ArticleNr);
    EXPECT_EQ("", units[0].SourcePosNr);
    EXPECT_EQ("", units[0].UnitText);
    EXPECT_EQ("0456", units[1].ArticleNr);
    EXPECT_EQ("Wippe \xE4", units[1].Description);
    EXPECT_EQ(0, units[1].UnitType);
    ASSERT_EQ(2u, common.Lines.size());
    EXPECT_EQ("Reinweiß", common.Lines[0].Detail1);
    EXPECT_EQ("IP20", common.Lines[1].Detail2);
    EXPECT_EQ(1, common.ManualNrFlag);
}

TEST(PositionBlob, FieldsAloneAreReadPastTheLinesAndParts)
{
    BlobBytes common = CombinationCommonBody();
    common.U8(1).Str("5.1");
    CMemStream in = StreamOf(MakeBlob(1, 1, 1, CombinationPrivate, common));
    PositionHeader header;
    PositionCommon c;
    // A stale line that the fields reader must leave empty.
    c.Lines = {{"stale", "", ""}};
    ASSERT_EQ(1, CPositionData::ReadPositionFields(in, &header, c));
    EXPECT_EQ(PositionKind::Kombination, header.PlugInPositionID);
    EXPECT_EQ(0x01 | 0x10 | 0x20 | 0x80, c.Flags);
    EXPECT_EQ("Paar", c.UnitText);
    EXPECT_EQ(3.0, c.Amount);
    EXPECT_TRUE(c.Lines.empty());
    // The typed number lies after the lines and parts, so reading it right shows both were read
    // past exactly.
    EXPECT_EQ(1, c.ManualNrFlag);
    EXPECT_EQ("5.1", c.ManualNr);
}

// What the list's pass reads: the number of lines and what the parts' prices are made of, no other texts.
TEST(PositionBlob, SummaryCountsTheLinesAndKeepsWhatThePricesAreMadeOf)
{
    BlobBytes common = CombinationCommonBody();
    common.U8(1).Str("5.1");
    const Bytes blob = MakeBlob(1, 1, 1, CombinationPrivate, common);
    PositionHeader header;
    PositionCommon c;
    std::size_t lineCount = 0;
    // Three stale parts must shrink to two, with the texts that are not read emptied rather than
    // kept.
    UnitDataArray parts(3, Part("stale", 1.0));
    ASSERT_EQ(1, CPositionData::ReadPositionSummary(CByteReader(blob.data(), blob.size()), &header, c, lineCount,
                                                    &parts));
    EXPECT_EQ(PositionKind::Kombination, header.PlugInPositionID);
    // The lines are counted, not kept.
    EXPECT_EQ(2u, lineCount);
    EXPECT_TRUE(c.Lines.empty());
    EXPECT_EQ(3.0, c.Amount);
    EXPECT_EQ("5.1", c.ManualNr);
    ASSERT_EQ(2u, parts.size());
    for (const UnitData& part : parts) {
        EXPECT_EQ(2.0, part.Amount);
        EXPECT_EQ("Givo", part.Producer);
        EXPECT_EQ("A1", part.DiscountGroup);
        EXPECT_EQ("", part.ArticleNr);
        EXPECT_EQ("", part.EAN);
        EXPECT_EQ("", part.Description);
        EXPECT_EQ("", part.UnitText);
    }
    EXPECT_EQ(12.5, parts[0].ListPrice);
    EXPECT_EQ(3.25, parts[1].ListPrice);
    EXPECT_EQ(PositionFlags::UnitAsText, parts[1].Flags);

    // Gives c a description line from a full read.
    ASSERT_EQ(1, Read(MakeBlob(4, 1, 1, {}, TextLineCommon()), nullptr, &c));
    // Without a header or parts out, the summary still empties the lines the earlier read left in
    // c.
    ASSERT_EQ(1, CPositionData::ReadPositionSummary(CByteReader(blob.data(), blob.size()), nullptr, c, lineCount,
                                                    nullptr));
    EXPECT_TRUE(c.Lines.empty());
}

// A blob inside larger bytes, as a position among a file's: cut short, it is refused even though the bytes
// after its end would complete it.
TEST(PositionBlob, ABlobCutShortIsRefusedWhateverBytesFollow)
{
    BlobBytes common = CombinationCommonBody();
    common.U8(1).Str("5.1");
    const Bytes blob = MakeBlob(1, 1, 1, CombinationPrivate, common);
    // Every prefix, from 0 bytes up to one byte short of the whole blob.
    for (std::size_t size = 0; size < blob.size(); ++size) {
        // The reader sees only size bytes, though the rest of the blob lies right after them in
        // memory.
        const CByteReader cut(blob.data(), size);
        PositionCommon c;
        UnitDataArray units;
        std::size_t lineCount = 0;
        EXPECT_EQ(0, CPositionData::ReadPositionBlob(cut, nullptr, &c, nullptr, &units)) << size;
        EXPECT_EQ(0, CPositionData::ReadPositionFields(cut, nullptr, c)) << size;
        EXPECT_EQ(0, CPositionData::ReadPositionSummary(cut, nullptr, c, lineCount, &units)) << size;
    }
}

TEST(PositionBlob, TypedNumberTail)
{
    struct Case {
        const char* name;
        Bytes tail;          // bytes after the parts list
        int declaredExtra;   // declared common size beyond the parts list
        int flag;
        std::string number;
    };
    // Flag byte 2, length 2 little-endian, "12": 7 bytes.
    const Bytes flagTwo{2, 2, 0, 0, 0, '1', '2'};
    // Flag byte 1, length 3, "1.2": 8 bytes.
    const Bytes flagOne{1, 3, 0, 0, 0, '1', '.', '2'};
    const Case cases[] = {
        {"older blob without the tail", {}, 0, 0, ""},
        {"flag byte 2 reads as no flag, the text still read", flagTwo, 7, 0, "12"},
        {"declared size 4 past the parts list leaves bytes that follow unread", flagOne, 4, 0, ""},
        {"declared size 5 past the parts list reads the tail", flagOne, 5, 1, "1.2"},
    };
    for (const Case& c : cases) {
        BlobBytes common = CombinationCommonBody();
        // Size up to the end of the parts list; declaredExtra is added to it.
        const int bodySize = common.Size();
        common.Raw(c.tail);
        PositionCommon read;
        // Pre-set so that cases which read no tail show the values reset to 0 and empty.
        read.ManualNrFlag = 1;
        read.ManualNr = "stale";
        // The declared common size is bodySize + declaredExtra, whatever bytes were appended. With
        // flagOne, 4 extra bytes leave the tail unread and 5 read it whole.
        ASSERT_EQ(1, Read(MakeBlob(1, 1, 1, {}, common, bodySize + c.declaredExtra), nullptr, &read)) << c.name;
        EXPECT_EQ(c.flag, read.ManualNrFlag) << c.name;
        EXPECT_EQ(c.number, read.ManualNr) << c.name;
    }
}

TEST(PositionBlob, HeaderOnlyReadStopsAfterTheSizes)
{
    BlobBytes notACommonPart;
    // Read as a common part, the first int would be version 7 and refused.
    notACommonPart.I32(7).I32(1);
    PositionHeader header;
    Bytes privateData;
    // A result of 1 shows that the reader stopped before those bytes.
    EXPECT_EQ(1, Read(MakeBlob(2, 1, 2, {1, 2}, notACommonPart), &header, nullptr, &privateData));
    EXPECT_EQ(2, header.PlugInTyp);
    EXPECT_EQ(2, header.PlugInPositionID);
    EXPECT_EQ((Bytes{1, 2}), privateData);
}

TEST(PositionBlob, PartsListStaysEmptyWithoutCommonOut)
{
    BlobBytes common = CombinationCommonBody();
    UnitDataArray units{Part("stale", 1.0)};
    // Without a common out the parts are not read, and the stale part is still removed.
    EXPECT_EQ(1, Read(MakeBlob(1, 1, 1, {}, common), nullptr, nullptr, nullptr, &units));
    EXPECT_TRUE(units.empty());
}

TEST(PositionBlob, PartsAreSkippedWithoutPartsOut)
{
    BlobBytes common = CombinationCommonBody();
    common.U8(1).Str("9");
    PositionCommon c;
    // The parts are read past without a parts out, yet the typed number after them is found.
    ASSERT_EQ(1, Read(MakeBlob(1, 1, 1, {}, common), nullptr, &c));
    EXPECT_EQ("9", c.ManualNr);
}

// Renumbering, the list and the print data each read blob after blob into outputs of their own; where a blob
// does not read, each must be left with what a fresh read gets, whatever the blob before left there.
TEST(PositionBlob, ABlobThatDoesNotReadLeavesWhatAFreshReadGetsWhateverTheOutputsHeld)
{
    BlobBytes common = CombinationCommonBody();
    common.U8(1).Str("5.1");
    const Bytes whole = MakeBlob(1, 1, 1, CombinationPrivate, common);
    Bytes newerVersion = whole;
    // Blob version 2 in the first byte.
    newerVersion[0] = 2;
    std::vector<Bytes> unreadable{newerVersion};
    for (std::size_t size = 0; size < whole.size(); ++size)
        unreadable.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));

    // The values compared; lineCount and the parts are not part of them.
    const auto fields = [](const PositionHeader& h, const PositionCommon& c) {
        return std::tuple(h.PlugInTyp, h.PlugInNr, h.PlugInPositionID, c.Flags, c.Status, c.RangeStart, c.Price,
                          c.PriceDecimals, c.Amount, c.AmountDecimals, c.UnitType, c.UnitText, c.Lines.size(),
                          c.ManualNrFlag, c.ManualNr);
    };
    for (const Bytes& blob : unreadable) {
        const CByteReader in(blob.data(), blob.size());
        PositionHeader freshHeader;
        PositionCommon fresh;
        // What a read into fresh outputs leaves for this blob.
        ASSERT_EQ(0, CPositionData::ReadPositionBlob(in, &freshHeader, &fresh, nullptr, nullptr));

        PositionHeader header;
        PositionCommon held;
        UnitDataArray units;
        std::size_t lineCount = 0;
        const CByteReader before(whole.data(), whole.size());
        // The outputs are first filled from the whole blob, so a failing read that kept anything
        // of it would differ from the fresh one.
        ASSERT_EQ(1, CPositionData::ReadPositionBlob(before, &header, &held, nullptr, &units));
        EXPECT_EQ(0, CPositionData::ReadPositionBlob(in, &header, &held, nullptr, &units));
        EXPECT_EQ(fields(header, held), fields(freshHeader, fresh)) << blob.size() << " bytes, whole";
        EXPECT_TRUE(units.empty());

        ASSERT_EQ(1, CPositionData::ReadPositionFields(before, &header, held));
        EXPECT_EQ(0, CPositionData::ReadPositionFields(in, &header, held));
        EXPECT_EQ(fields(header, held), fields(freshHeader, fresh)) << blob.size() << " bytes, fields";

        ASSERT_EQ(1, CPositionData::ReadPositionSummary(before, &header, held, lineCount, &units));
        EXPECT_EQ(0, CPositionData::ReadPositionSummary(in, &header, held, lineCount, &units));
        EXPECT_EQ(fields(header, held), fields(freshHeader, fresh)) << blob.size() << " bytes, summary";
    }
}

TEST(PositionBlob, WrongVersionsAreRefused)
{
    Bytes blob = MakeBlob(4, 1, 1, {}, TextLineCommon());
    PositionCommon c;
    blob[0] = 2;
    EXPECT_EQ(0, Read(blob, nullptr, &c));
    blob[0] = 1;
    // With no private data, offset 24 is the first byte of the common version.
    blob[24] = 2;
    EXPECT_EQ(0, Read(blob, nullptr, &c));
}

TEST(PositionBlob, BlobsWhoseCountsOrSizesDoNotFitAreRefused)
{
    const auto textLineWith = [](auto change) {
        BlobBytes common;
        // Flags 0x80, so a parts count follows the lines; the common part runs up to the unit
        // code.
        common.I32(1).I32(0x80).I32(0).I32(0).F64(0.0).I32(2).F64(0.0).I32(0).I32(0);
        change(common);
        return common;
    };
    // A line count of 0x7FFFFFFF.
    const BlobBytes hugeLineCount = textLineWith([](BlobBytes& b) { b.I32(0x7FFFFFFF); });
    const BlobBytes negativeLineCount = textLineWith([](BlobBytes& b) { b.I32(-1); });
    const BlobBytes hugePartCount = textLineWith([](BlobBytes& b) { b.I32(0).I32(100000); });
    // One whole line "a", then a Detail1 that declares 50 bytes which are not there.
    const BlobBytes textPastEnd = textLineWith([](BlobBytes& b) { b.I32(1).Str("a").I32(50); });
    // One part with flags, amount and decimals, after which the bytes end before its producer.
    const BlobBytes partCutShort = textLineWith([](BlobBytes& b) { b.I32(0).I32(1).I32(0).F64(1.0).I32(0); });
    // No lines and no parts; the case declares a common size of 200 that these bytes do not fill.
    const BlobBytes tailDeclaredButMissing = textLineWith([](BlobBytes& b) { b.I32(0).I32(0); });
    const BlobBytes negativePartText =
        textLineWith([](BlobBytes& b) { b.I32(0).I32(1).I32(0).F64(1.0).I32(0).I32(-1).Str("").Str("").Str(""); });

    struct Case {
        const char* name;
        Bytes blob;
    };
    Bytes negativePrivate = MakeBlob(1, 1, 1, {}, TextLineCommon());
    // Header bytes 16 to 19 are the private size; all FF gives -1.
    negativePrivate[16] = 0xFF, negativePrivate[17] = 0xFF, negativePrivate[18] = 0xFF, negativePrivate[19] = 0xFF;
    Bytes privatePastEnd = MakeBlob(1, 1, 1, {}, TextLineCommon());
    // Sets the private size's lowest byte, giving 255 with no private bytes after the header.
    privatePastEnd[16] = 0xFF;
    Bytes cutHeader = MakeBlob(1, 1, 1, {}, TextLineCommon());
    // 14 bytes end inside the fourth header int, which takes bytes 12 to 15.
    cutHeader.resize(14);
    const Case cases[] = {
        {"line count larger than the bytes", MakeBlob(4, 1, 1, {}, hugeLineCount)},
        {"negative line count", MakeBlob(4, 1, 1, {}, negativeLineCount)},
        {"part count larger than the bytes", MakeBlob(1, 1, 1, {}, hugePartCount)},
        {"text count past the end", MakeBlob(4, 1, 1, {}, textPastEnd)},
        {"part cut short", MakeBlob(1, 1, 1, {}, partCutShort)},
        {"part text of a negative count", MakeBlob(1, 1, 1, {}, negativePartText)},
        {"typed number declared but missing", MakeBlob(1, 1, 1, {}, tailDeclaredButMissing, 200)},
        {"negative private-data size", negativePrivate},
        {"private data past the end", privatePastEnd},
        {"header cut short", cutHeader},
        {"no bytes", {}},
    };
    // Lines and parts that are not asked for, or not all their texts, are read past, but must be as whole as
    // those that are read.
    for (const Case& c : cases) {
        PositionCommon common;
        UnitDataArray units;
        Bytes privateData;
        // Each blob is tried with and without a parts out, through the fields reader, and through
        // the summary with and without parts.
        EXPECT_EQ(0, Read(c.blob, nullptr, &common, &privateData, &units)) << c.name;
        EXPECT_EQ(0, Read(c.blob, nullptr, &common, &privateData, nullptr)) << c.name << ", parts skipped";
        const CByteReader in(c.blob.data(), c.blob.size());
        EXPECT_EQ(0, CPositionData::ReadPositionFields(in, nullptr, common)) << c.name << ", lines skipped";
        std::size_t lineCount = 0;
        EXPECT_EQ(0, CPositionData::ReadPositionSummary(in, nullptr, common, lineCount, &units)) << c.name
                                                                                                 << ", summary";
        // Every one of those failing reads leaves the parts out empty, even though earlier calls
        // in this loop used it.
        EXPECT_TRUE(units.empty()) << c.name;
        EXPECT_EQ(0, CPositionData::ReadPositionSummary(in, nullptr, common, lineCount, nullptr))
            << c.name << ", summary without parts";
    }
}
