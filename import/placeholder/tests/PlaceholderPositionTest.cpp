#include "import/placeholder/PlaceholderPosition.h"
#include "core/position/PositionCodes.h"
#include "core/position/tests/BlobBytes.h"
#include "core/stream/MemStream.h"

#include <gtest/gtest.h>

namespace {

std::vector<unsigned char> BytesOf(const CMemStream& stream)
{
    return {stream.GetBuffer(), stream.GetBuffer() + stream.GetLength()};
}

// Every field lands in its place of the blob; the parts count is there only under the parts flag, and the
// blob is emptied first.
TEST(PlaceholderPosition, WritesTheWholeBlob)
{
    struct Case {
        const char* name;
        PlaceholderPosition position;
        std::vector<unsigned char> privateData;
        BlobBytes common;
    };
    const Case cases[] = {
        {"title without private data",
         {PlugInType::Title, PositionKind::TitelSumme, 0x300, PositionStatus::Error, 0, 0.0, 0, 0.0, 0, 3, "???"},
         {},
         BlobBytes().I32(1).I32(0x300).I32(2).I32(0).F64(0.0).I32(0).F64(0.0).I32(0).I32(3).I32(1)
             .Str("???").Str("").Str("").U8(0).Str("")},
        {"priced free position",
         {PlugInType::FreePosition, PositionKind::Single, 0x01, PositionStatus::None, 1, 12.5, 2, -2.25, 2, 0,
          "Leuchte \xFC"},
         {0xAA, 0xBB},
         BlobBytes().I32(1).I32(0x01).I32(0).I32(1).F64(12.5).I32(2).F64(-2.25).I32(2).I32(0).I32(1)
             .Str("Leuchte \xFC").Str("").Str("").U8(0).Str("")},
        {"combination with an empty parts list",
         {PlugInType::Combination, PositionKind::Kombination, 0x81, PositionStatus::Error, 1, 0.0, 2, 3.0, 0,
          UnitCode::Piece, ""},
         {1, 2, 3},
         BlobBytes().I32(1).I32(0x81).I32(2).I32(1).F64(0.0).I32(2).F64(3.0).I32(0).I32(1).I32(1)
             .Str("").Str("").Str("").I32(0).U8(0).Str("")},
    };
    for (const Case& c : cases) {
        CMemStream privateData;
        if (!c.privateData.empty())
            privateData.Write(c.privateData.data(), c.privateData.size());
        CMemStream blob;
        blob.WriteInt(99);
        WritePlaceholderPosition(c.position, c.privateData.empty() ? nullptr : &privateData, blob);
        EXPECT_EQ(MakeBlob(c.position.PlugInTyp, 1, c.position.Kind, c.privateData, c.common), BytesOf(blob))
            << c.name;
    }
}

} // namespace
