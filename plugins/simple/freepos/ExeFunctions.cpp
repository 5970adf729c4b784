/*
 * Turns a free-position record into a position and delivers it through the save context. Save
 * first writes the private data into a reused member stream. It then builds the header and common
 * part and adds one part when the record is orderable. DeliverPosition's verdict becomes true or
 * false, and every failure shows its own warning before returning false.
 */
#include "plugins/simple/freepos/ExeFunctions.h"

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "platform/Messages.h"
#include "plugins/common/DeliverPosition.h"

namespace freepos {

namespace {

// The one part through which an orderable position is priced from the discount factors of
// (discount group "0", producer).
UnitData PartOf(const FreiePositionData& record, const std::string& producer)
{
    // The part stands for one unit at the typed list price, so its pricing comes only from the
    // discount factors of group "0".
    UnitData part;
    part.Amount = 1.0;
    part.AmountDecimals = 2;
    part.Producer = producer;
    part.ArticleNr = record.ArticleNr;
    part.Description = record.Description;
    part.ExtraValue = record.Extra;
    part.ListPrice = record.Price;
    part.DiscountGroup = "0";
    return part;
}

void ShowSaveMessage(const char* text)
{
    platform::ShowMessage(text, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

} // namespace

bool CExeFunctions::Save(const FreiePositionData& record, CMemStream* out)
{
    // The member stream is reused for every save; the writer empties it first, so it holds only
    // this record.
    WriteFreiePositionData(m_privateData, record);
    UnitDataArray parts;
    if (record.Orderable)
        parts.push_back(PartOf(record, ProducerName));
    // An orderable record also sets the parts-list flag, so its one part goes with it; otherwise
    // only amount and price are set and the parts array stays empty.
    const int flags = record.Orderable ? PositionFlags::AmountAndPrice | PositionFlags::PartsList
                                       : PositionFlags::AmountAndPrice;
    CPositionData position;
    position.SetHeader(PlugInType::FreePosition, 1, PositionKind::Single);
    // Price and quantity carry two decimals each; the description becomes the single text line.
    position.SetData(flags, PositionStatus::None, record.Extra, record.Price, 2, record.Quantity, 2, UnitCode::None,
                     nullptr, {DescriptionLine{record.Description, {}, {}}}, &parts, record.ManualNrFlag,
                     record.ManualNr);
    switch (DeliverPosition(position, &m_privateData, Context, out)) {
    case Delivery::Done:
        return true;
    case Delivery::WriteFailed:
        ShowSaveMessage("Error: CExeFunctions::Save");
        return false;
    case Delivery::Refused:
        break;
    }
    // Refused breaks out of the switch and lands here, as would any result the switch does not
    // list.
    ShowSaveMessage("Stream speichern fehlgeschlagen");
    return false;
}

} // namespace freepos
