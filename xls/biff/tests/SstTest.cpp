/*
 * Checks where the shared string table cuts its data into CONTINUE records, by splitting the
 * written bytes back into records with Pieces and comparing each record's data. Filler strings
 * from SstWithUsed bring the data to a chosen length just below the 8,224-byte limit, so each test
 * sets how many bytes are left when its string arrives.
 */
#include "xls/biff/XlsSst.h"
#include "xls/biff/tests/RecordBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The two bytes of a UTF-16 code unit, low byte first.
std::string Le16(int value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// One record or CONTINUE of the written bytes, its header checked and taken off.
struct Piece {
    int code;
    std::string data;
};

std::vector<Piece> Pieces(const std::string& bytes)
{
    std::vector<Piece> pieces;
    // Reads each 4-byte header's code and data size, little-endian, and steps over the data;
    // trailing bytes shorter than a header are ignored.
    for (std::size_t at = 0; at + 4 <= bytes.size();) {
        const int code = static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
        const std::size_t size =
            static_cast<unsigned char>(bytes[at + 2]) | static_cast<unsigned char>(bytes[at + 3]) << 8;
        pieces.push_back({code, bytes.substr(at + 4, size)});
        at += 4 + size;
    }
    return pieces;
}

// An SST whose data already holds `used` bytes (counts included) through one 8-bit filler string.
CXlsSst SstWithUsed(int used)
{
    CXlsSst sst;
    // The 8 bytes of counts and the filler's 3-byte header come off: used 8204 gives 8193 letters.
    sst.AddString(CXlsString::FromAnsi(std::string(used - 8 - 3, 'f')));
    return sst;
}

std::string Letters(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>('a' + i % 26);
    return text;
}

} // namespace

TEST(Sst, EmptyTableIsTwelveBytes)
{
    EXPECT_EQ(HexBytes("FC 00 08 00  00 00 00 00 00 00 00 00"), Written(CXlsSst()));
}

TEST(Sst, StringsThatFitStayInOneRecord)
{
    CXlsSst sst;
    sst.AddString(CXlsString::FromAnsi("Rahmen"));
    sst.AddString(CXlsString::FromAnsi("\x84Gr\xFC\xDF\x93")); // typographic quotes make it UTF-16
    for (int i = 0; i < 3; ++i)
        sst.CountReference();
    // Three references, two unique strings; data of 8 + 9 + 15 = 32 bytes, 0x20, the second string
    // taking two bytes per character.
    EXPECT_EQ(HexBytes("FC 00 20 00  03 00 00 00 02 00 00 00"
                       "06 00 00 52 61 68 6D 65 6E"
                       "06 00 01 1E 20 47 00 72 00 FC 00 DF 00 1C 20"),
              Written(sst));
}

TEST(Sst, StringStartsInTheNextRecordWhenFewBytesAreLeft)
{
    // 5 bytes left, fewer than 12, so the 13-byte string moves whole into a CONTINUE that opens
    // with its own header and no extra flags byte.
    CXlsSst sst = SstWithUsed(8224 - 5);
    sst.AddString(CXlsString::FromAnsi("abcdefghij"));
    const std::vector<Piece> pieces = Pieces(Written(sst));
    ASSERT_EQ(2u, pieces.size());
    EXPECT_EQ(0x00FC, pieces[0].code);
    EXPECT_EQ(8224u - 5, pieces[0].data.size());
    EXPECT_EQ(0x003C, pieces[1].code);
    EXPECT_EQ(HexBytes("0A 00 00") + "abcdefghij", pieces[1].data);
}

TEST(Sst, StringIsSplitWhenEnoughBytesAreLeft)
{
    CXlsSst sst = SstWithUsed(8224 - 20);
    sst.AddString(CXlsString::FromAnsi(Letters(30)));
    sst.AddString(CXlsString::FromAnsi("x"));
    const std::vector<Piece> pieces = Pieces(Written(sst));
    ASSERT_EQ(2u, pieces.size());
    ASSERT_EQ(8224u, pieces[0].data.size());
    // With 20 bytes left, the 3-byte header and 17 letters end the first record; the other 13
    // letters follow a repeated flags byte 00, then "x" comes with its own header.
    EXPECT_EQ(HexBytes("1E 00 00") + Letters(17), pieces[0].data.substr(8204));
    EXPECT_EQ(HexBytes("00") + Letters(30).substr(17) + HexBytes("01 00 00") + "x", pieces[1].data);
}

// UTF-16 characters are never cut between their two bytes: the first record ends a byte early.
TEST(Sst, WideStringIsSplitBetweenCharacters)
{
    CXlsSst sst = SstWithUsed(8224 - 20);
    const std::string text = "\x80" + Letters(19); // 20 characters, 40 bytes
    sst.AddString(CXlsString::FromAnsi(text));
    const std::vector<Piece> pieces = Pieces(Written(sst));
    ASSERT_EQ(2u, pieces.size());
    // After the header 17 bytes remain, an odd count, so the record keeps 16: the 2-byte first
    // character and 7 letters, ending at 8223 data bytes.
    ASSERT_EQ(8223u, pieces[0].data.size());
    std::string wide;
    for (const char c : Letters(19))
        wide += Le16(c);
    EXPECT_EQ(HexBytes("14 00 01 AC 20") + wide.substr(0, 14), pieces[0].data.substr(8204));
    EXPECT_EQ(HexBytes("01") + wide.substr(14), pieces[1].data);
}

// A string longer than a record runs through several; each continuing record opens with the flags byte and
// holds 8,223 bytes of 8-bit or 8,222 bytes of UTF-16 characters.
TEST(Sst, StringLongerThanARecord)
{
    struct Case {
        std::string text;
        std::vector<std::size_t> pieceSizes;
        char flags;
    };
    // 8-bit: 20,003 bytes of string plus 8 of counts fill two whole records. UTF-16: rooms of 8213
    // and 8223 bytes are odd, so each record drops a byte, giving 8223, 8223 and 3574.
    const std::vector<Case> cases = {
        {Letters(20000), {8224, 8224, 3572}, '\x00'},
        {"\x93" + Letters(9999), {8223, 8223, 3574}, '\x01'},
    };
    for (const Case& c : cases) {
        CXlsSst sst;
        sst.AddString(CXlsString::FromAnsi(c.text));
        sst.AddString(CXlsString::FromAnsi("Ende"));
        const std::vector<Piece> pieces = Pieces(Written(sst));
        ASSERT_EQ(c.pieceSizes.size(), pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(c.pieceSizes[i], pieces[i].data.size()) << i;
            if (i > 0) {
                EXPECT_EQ(c.flags, pieces[i].data[0]) << i;
            }
        }
        EXPECT_EQ(HexBytes("04 00 00") + "Ende", pieces.back().data.substr(pieces.back().data.size() - 7));
    }
}
