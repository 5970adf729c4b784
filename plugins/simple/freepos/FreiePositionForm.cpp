/*
 * Converts between the dialog's typed texts and a free-position record. It fills the fields for a
 * new position or a stored one, turns confirmed fields back into a record and picks the two price
 * hints. The texts hold the numbers, and RecordOf parses them back.
 */
#include "plugins/simple/freepos/FreiePositionForm.h"

#include "core/strings/FormatText.h"
#include "platform/Numbers.h"
#include "plugins/simple/freepos/FreiePositionStrings.h"

namespace freepos {

FreiePositionFields FieldsForNewPosition(const char* presetNumber)
{
    FreiePositionFields fields;
    fields.Quantity = "1.0";
    fields.Price = "0.00";
    fields.Orderable = true;
    // A null preset leaves the box unticked and the number empty; any proposal from the host ticks
    // it.
    fields.ManualNrFlag = presetNumber != nullptr;
    fields.ManualNr = presetNumber != nullptr ? presetNumber : "";
    return fields;
}

FreiePositionFields FieldsOf(const FreiePositionData& record)
{
    FreiePositionFields fields;
    // Two decimals: a quantity of 2.5 shows as "2.50".
    fields.Quantity = platform::FormatFixed(record.Quantity, 2);
    fields.Unit = record.Unit;
    fields.ArticleNr = record.ArticleNr;
    fields.Description = record.Description;
    fields.Price = FormatPrice(record.Price);
    fields.Orderable = record.Orderable;
    fields.ManualNrFlag = record.ManualNrFlag != 0;
    fields.ManualNr = record.ManualNr;
    return fields;
}

namespace {

// The dialog has refused every text that is no number before.
double TypedNumber(const std::string& text)
{
    // A text the parser refuses becomes 0 ("abc" gives 0), so a refused value never stops the
    // save.
    return platform::ParseTypedNumber(text).value_or(0.0);
}

} // namespace

FreiePositionData RecordOf(const FreiePositionFields& fields)
{
    FreiePositionData record;
    record.Quantity = TypedNumber(fields.Quantity);
    record.Unit = fields.Unit;
    record.ArticleNr = fields.ArticleNr;
    record.Description = fields.Description;
    record.Price = TypedNumber(fields.Price);
    // Every confirmed dialog marks the record with Extra 1, whatever was stored before.
    record.Extra = 1;
    record.Orderable = fields.Orderable;
    record.ManualNrFlag = fields.ManualNrFlag ? 1 : 0;
    // A number typed while the box is unticked is dropped: "7" with no tick gives an empty
    // ManualNr.
    record.ManualNr = fields.ManualNrFlag ? fields.ManualNr : std::string();
    return record;
}

PriceHintIds PriceHintsFor(bool orderable)
{
    // Orderable gives the list-price and calculated hints; otherwise the fixed-price and
    // no-calculation hints.
    return orderable ? PriceHintIds{FreiePositionString::ListPriceHint, FreiePositionString::CalculatedHint}
                     : PriceHintIds{FreiePositionString::FixedPriceHint, FreiePositionString::NoCalculationHint};
}

} // namespace freepos
