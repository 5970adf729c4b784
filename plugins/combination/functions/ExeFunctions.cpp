#include "plugins/combination/functions/ExeFunctions.h"

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "platform/Numbers.h"
#include "plugins/combination/functions/HostRequests.h"
#include "plugins/combination/functions/KombinationRecord.h"
#include "plugins/combination/functions/KombinationStatus.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/common/DeliverPosition.h"
#include "plugins/common/HostPositionNumber.h"

namespace combination {

namespace {

// Every position of the plug-in has an amount and a price and carries its parts.
constexpr int kPositionFlags = PositionFlags::AmountAndPrice | PositionFlags::PartsList;

} // namespace

int CExeFunctions::SaveKombination(IKombinationRecord& combination, double amount, int noRefresh, CMemStream* out,
                                   int manualNrFlag, const std::string& manualNr)
{
    double price = 0;
    DescriptionLineArray lines;
    UnitDataArray units;
    combination.BuildTexts(price, lines, units);

    CPositionData record;
    record.SetHeader(PlugInType::Combination, 1,
                     combination.IsKombination() ? PositionKind::Kombination : PositionKind::CompleteDevice);
    record.SetData(kPositionFlags, PositionStatusOf(combination.GetStateBits()), 1, price, 2, amount, 0,
                   UnitCode::Piece, nullptr, lines, &units, manualNrFlag, manualNr);

    CMemStream privateData;
    if (!combination.WriteData(privateData)) {
        PlavoraError(__FILE_NAME__, __LINE__);
        return 0;
    }
    switch (DeliverPosition(record, &privateData, Context, out, noRefresh)) {
    case Delivery::Done:
        return 1;
    case Delivery::WriteFailed:
        PlavoraError(__FILE_NAME__, __LINE__);
        return 0;
    case Delivery::Refused:
        break;
    }
    PlavoraError(__FILE_NAME__, __LINE__);
    return 0;
}

int CExeFunctions::GetPriceMode() const
{
    return RequestPriceMode(Context.Host);
}

int CExeFunctions::GetNextNumber(std::string& number) const
{
    return GetHostPositionNumber(Context.Host, 0, true, number) ? 1 : 0;
}

int FormatPrice(double price, std::string& text)
{
    text = platform::FormatFixed(price, 2);
    return 1;
}

} // namespace combination
