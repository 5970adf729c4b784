#include "output/roomplan/ImportPositions.h"
#include "core/position/tests/BlobBytes.h"
#include "core/stream/MemStream.h"

#include <gtest/gtest.h>

namespace {

std::vector<unsigned char> BytesOf(const CMemStream& stream)
{
    return {stream.GetBuffer(), stream.GetBuffer() + stream.GetLength()};
}

// The common part up to the unit: version, flags, status, range start, price and amount with their decimals.
BlobBytes CommonStart(int flags, int status, int rangeStart, double price, int priceDecimals, double amount,
                      int amountDecimals)
{
    BlobBytes common;
    common.I32(1).I32(flags).I32(status).I32(rangeStart).F64(price).I32(priceDecimals).F64(amount).I32(amountDecimals);
    return common;
}

// A room becomes a title of outline level 1: title data version 2 with the room's name.
TEST(ImportPositions, TitelOfARoom)
{
    RaumplanerRoom room{7, "K\xFC" "che", {{"Schalter", 3, DeviceType::Switch, {}}}};
    CMemStream blob;
    blob.WriteInt(99);
    WriteTitelBlob(room, blob);

    BlobBytes titelData;
    titelData.I32(2).Str("K\xFC" "che").I32(1);
    BlobBytes common = CommonStart(0x100, 0, 0, 0.0, 0, 0.0, 0);
    common.I32(1).I32(1).Str("K\xFC" "che").Str("").Str("").U8(0).Str("");
    EXPECT_EQ(MakeBlob(2, 1, 1, titelData.Bytes(), common), BytesOf(blob));
}

// Lamps become a free position of the lamp name and price, its amount shown with two decimals.
TEST(ImportPositions, FreePositionOfTheLamps)
{
    ImportSettings settings;
    settings.DeviceNames[DeviceType::Lamp - 1] = "Leuchtenanschluss";
    settings.LampPrice = 12.5;
    CMemStream blob;
    WriteLampBlob({"Leuchten", 2, DeviceType::Lamp, {}}, settings, blob);

    BlobBytes freePosition;
    freePosition.I32(1).Str("").Str("").Str("Leuchtenanschluss").F64(12.5).I32(1).U8(0);
    BlobBytes common = CommonStart(0x01, 0, 1, 12.5, 2, 2.0, 2);
    common.I32(0).I32(1).Str("Leuchtenanschluss").Str("").Str("").U8(0).Str("");
    EXPECT_EQ(MakeBlob(3, 1, 1, freePosition.Bytes(), common), BytesOf(blob));
}

} // namespace
