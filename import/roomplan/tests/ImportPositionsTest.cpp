#include "core/position/tests/BlobBytes.h"
#include "core/stream/MemStream.h"
#include "import/roomplan/ImportPositions.h"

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

ImportSettings DeviceSettings()
{
    ImportSettings settings;
    settings.InsertProgramme = 11;
    settings.FrameProgramme = 12;
    settings.Devices = {DeviceSetting{101, 0}, DeviceSetting{201, 2}, DeviceSetting{211, 0}, DeviceSetting{221, 4}};
    return settings;
}

// The common part of a combination that its plug-in has yet to complete: an error without parts.
BlobBytes KombinationCommon(const std::string& name, double amount)
{
    BlobBytes common = CommonStart(0x81, 2, 1, 0.0, 2, amount, 0);
    common.I32(1).I32(1).Str(name).Str("").Str("").I32(0).U8(0).Str("");
    return common;
}

// A single device becomes a vertical one-gang combination in the settings' programmes: frame slot
// 10000000 + 1, the device and its variant key as the extras mask in gang 1, no properties.
TEST(ImportPositions, KombinationOfASingleDevice)
{
    CMemStream blob;
    ASSERT_TRUE(WriteKombinationBlob({"Steckdosen", 3, DeviceType::PowerOutlet, {}}, DeviceSettings(), blob));

    BlobBytes data;
    data.I32(1).U8(1).U8(0).I32(11).I32(12).U8(1);
    data.I32(10000001).I32(0).U8(0);
    data.I32(201).I32(2).U8(0);
    EXPECT_EQ(MakeBlob(1, 1, 1, data.Bytes(), KombinationCommon("Steckdosen", 3.0)), BytesOf(blob));
}

// A combination joined in the review has no name; its gangs are the devices of their types.
TEST(ImportPositions, KombinationJoinedInTheReview)
{
    CMemStream blob;
    ASSERT_TRUE(WriteKombinationBlob({"", -4, DeviceType::Unknown, {4, 1, 4}}, DeviceSettings(), blob));

    BlobBytes data;
    data.I32(1).U8(1).U8(0).I32(11).I32(12).U8(3);
    data.I32(10000003).I32(0).U8(0);
    data.I32(221).I32(4).U8(0).I32(101).I32(0).U8(0).I32(221).I32(4).U8(0);
    EXPECT_EQ(MakeBlob(1, 1, 1, data.Bytes(), KombinationCommon("", -4.0)), BytesOf(blob));
}

// Only switches, outlets, aerial and telephone sockets fill a gang, and a combination has at most five.
TEST(ImportPositions, NoKombinationOfOtherDevicesOrTooManyGangs)
{
    const RaumplanerItem items[] = {
        {"Rauchmelder", 1, DeviceType::Unknown, {}},
        {"Leuchten", 1, DeviceType::Lamp, {}},
        {"", 1, DeviceType::Unknown, {1, 0}},
        {"", 1, DeviceType::Unknown, {1, 1, 1, 1, 1, 1}},
    };
    for (const RaumplanerItem& item : items) {
        CMemStream blob;
        EXPECT_FALSE(WriteKombinationBlob(item, DeviceSettings(), blob)) << item.Name;
    }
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
