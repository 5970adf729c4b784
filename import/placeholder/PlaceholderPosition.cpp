/*
 * Fills one CPositionData with the header (always plug-in number 1) and the common part, then lets
 * the record write the blob together with the optional private data.
 */
#include "import/placeholder/PlaceholderPosition.h"

namespace {

constexpr int kPlugInNr = 1;

} // namespace

void WritePlaceholderPosition(int plugInTyp, int kind, const PositionCommon& common, const CMemStream* privateData,
                              CMemStream& blob)
{
    CPositionData record;
    record.SetHeader(plugInTyp, kPlugInNr, kind);
    record.SetData(common.Flags, common.Status, common.RangeStart, common.Price, common.PriceDecimals, common.Amount,
                   common.AmountDecimals, common.UnitType, &common.UnitText, common.Lines, nullptr,
                   common.ManualNrFlag, common.ManualNr);
    record.WriteBlob(blob, privateData);
}
