#include "import/placeholder/PlaceholderPosition.h"

#include "core/position/PositionData.h"

namespace {

constexpr int kPlugInNr = 1;

} // namespace

void WritePlaceholderPosition(const PlaceholderPosition& position, const CMemStream* privateData, CMemStream& blob)
{
    CPositionData record;
    record.SetHeader(position.PlugInTyp, kPlugInNr, position.Kind);
    record.SetData(position.Flags, position.Status, position.RangeStart, position.Price, position.PriceDecimals,
                   position.Amount, position.AmountDecimals, position.UnitType, nullptr,
                   {DescriptionLine{position.Line, {}, {}}}, nullptr, 0, {});
    record.WriteBlob(blob, privateData);
}
