#pragma once

#include "plugins/common/tests/ByteBuilder.h"

#include <string>

// Free-position blobs written by hand, as the free-position plug-in writes them.
namespace freeblobs {

// Every member has an initializer, so that a designated initializer names only what it sets.
struct FreePosition {
    double Quantity = 1.0;
    std::string Unit{}, ArticleNr{}, Description{};
    double Price = 0;
    bool Orderable = true;
    int ManualNrFlag = 0;
    std::string ManualNr{};
};

// The blob of a free position as the free-position plug-in writes it, written out from the tables.
inline std::string FreeBlob(const FreePosition& e)
{
    const std::string privateData = ByteBuilder()
                                         .Int(1)
                                         .String(e.Unit)
                                         .String(e.ArticleNr)
                                         .String(e.Description)
                                         .Double(e.Price)
                                         .Int(1)
                                         .Byte(e.Orderable ? 1 : 0);
    CommonPartBytes common;
    common.Flags = e.Orderable ? 0x81 : 0x01;
    common.RangeStart = 1;
    common.Price = e.Price;
    common.PriceDecimals = 2;
    common.Amount = e.Quantity;
    common.AmountDecimals = 2;
    common.Lines = {e.Description};
    common.ManualNrFlag = e.ManualNrFlag;
    common.ManualNr = e.ManualNr;
    if (e.Orderable) {
        common.PartCount = 1;
        common.PartBytes = ByteBuilder()
                               .Int(0)      // Flags
                               .Double(1.0) // Amount
                               .Int(2)      // AmountDecimals
                               .String("FreiePosition")
                               .String(e.ArticleNr)
                               .String("") // EAN
                               .String(e.Description)
                               .Int(1) // ExtraValue
                               .Double(e.Price)
                               .String("0") // DiscountGroup
                               .Int(0);     // UnitType
    }
    return BlobBytes(3, 1, 1, privateData, common.Bytes());
}

} // namespace freeblobs
