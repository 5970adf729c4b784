/*
 * Checks WritePlaceholderPosition byte by byte. For each case it builds the expected blob with
 * MakeBlob from the same type and kind, plug-in number 1, the private bytes and the common part
 * given field by field as BlobBytes. The three cases differ in private data (none, two bytes,
 * three bytes), in the unit field and in whether the flags hold 0x80. Only the 0x80 case carries
 * the extra I32(0) parts count after the lines.
 */
#include "import/placeholder/PlaceholderPosition.h"
#include "core/position/PositionCodes.h"
#include "core/position/tests/BlobBytes.h"
#include "core/stream/MemStream.h"

#include <gtest/gtest.h>

namespace {

// Copies the stream's bytes so they can be compared with the expected vector.
std::vector<unsigned char> BytesOf(const CMemStream& stream)
{
    return {stream.GetBuffer(), stream.GetBuffer() + stream.GetLength()};
}

// Header, private data and every field of the common part land in their places; the parts count is there only
// under the parts flag, and the blob is emptied first.
TEST(PlaceholderPosition, WritesTheWholeBlob)
{
    struct Case {
        const char* name;
        int plugInTyp, kind;
        PositionCommon common;
        std::vector<unsigned char> privateData;
        BlobBytes expectedCommon;
    };
    const Case cases[] = {
        {"title sum without private data",
         PlugInType::Title,
         PositionKind::TitelSumme,
         {.Flags = 0x600, .Status = PositionStatus::Error, .UnitType = 3, .Lines = {{"???", "", ""}}},
         {},
         BlobBytes().I32(1).I32(0x600).I32(2).I32(0).F64(0.0).I32(0).F64(0.0).I32(0).I32(3).I32(1)
             .Str("???").Str("").Str("").U8(0).Str("")},
        {"priced free position with a unit text and a typed-in number",
         PlugInType::FreePosition,
         PositionKind::Single,
         {.Flags = 0x11, .RangeStart = 1, .Price = 12.5, .PriceDecimals = 2, .Amount = -2.25, .AmountDecimals = 2,
          .UnitText = "Satz", .Lines = {{"Leuchte \xFC", "a", "b"}}, .ManualNrFlag = 1, .ManualNr = "7.1"},
         {0xAA, 0xBB},
         BlobBytes().I32(1).I32(0x11).I32(0).I32(1).F64(12.5).I32(2).F64(-2.25).I32(2).Str("Satz").I32(1)
             .Str("Leuchte \xFC").Str("a").Str("b").U8(1).Str("7.1")},
        {"combination with an empty parts list",
         PlugInType::Combination,
         PositionKind::Kombination,
         {.Flags = 0x81, .Status = PositionStatus::Error, .RangeStart = 1, .PriceDecimals = 2, .Amount = 3.0,
          .UnitType = UnitCode::Piece, .Lines = {{"", "", ""}}},
         {1, 2, 3},
         BlobBytes().I32(1).I32(0x81).I32(2).I32(1).F64(0.0).I32(2).F64(3.0).I32(0).I32(1).I32(1)
             .Str("").Str("").Str("").I32(0).U8(0).Str("")},
    };
    for (const Case& c : cases) {
        CMemStream privateData;
        if (!c.privateData.empty())
            privateData.Write(c.privateData.data(), c.privateData.size());
        CMemStream blob;
        // A stray value is written first. The expected blob lacks it, so the test shows the blob
        // is emptied before writing.
        blob.WriteInt(99);
        // An empty private-data vector is passed as a null stream, not as an empty one.
        WritePlaceholderPosition(c.plugInTyp, c.kind, c.common, c.privateData.empty() ? nullptr : &privateData, blob);
        EXPECT_EQ(MakeBlob(c.plugInTyp, 1, c.kind, c.privateData, c.expectedCommon), BytesOf(blob)) << c.name;
    }
}

} // namespace
