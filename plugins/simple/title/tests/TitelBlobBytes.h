#pragma once

#include "plugins/common/tests/ByteBuilder.h"

#include <optional>
#include <string>

// Title and title-sum blobs written by hand, as the title plug-in writes them.
namespace titelblobs {

inline const std::string Unmatched = "Fehler: Titelsumme kann keinem Titel zugeordnet werden!";

// A title at the level of its own data; its common part holds storedLevel instead where one is given, as a
// title saved before its level was changed may.
inline std::string TitleBlob(const std::string& text, int level, int manualNrFlag = 0, const std::string& manualNr = "",
                             std::optional<int> storedLevel = {})
{
    CommonPartBytes common;
    common.Flags = 0x100;
    common.UnitType = storedLevel.value_or(level);
    common.Lines = {text};
    common.ManualNrFlag = manualNrFlag;
    common.ManualNr = manualNr;
    return BlobBytes(2, 1, 1, ByteBuilder().Int(2).String(text).Int(level), common.Bytes());
}

inline std::string MatchedSumBlob(const std::string& text, int rangeStart, int rangeEnd)
{
    CommonPartBytes common;
    common.Flags = 0x62E;
    common.RangeStart = rangeStart;
    common.PriceDecimals = 2;
    common.AmountDecimals = rangeEnd;
    common.Lines = {text};
    return BlobBytes(2, 1, 2, "", common.Bytes());
}

inline std::string UnmatchedSumBlob()
{
    CommonPartBytes common;
    common.Flags = 0x428;
    common.Lines = {Unmatched};
    return BlobBytes(2, 1, 2, "", common.Bytes());
}

} // namespace titelblobs
