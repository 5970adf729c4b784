#pragma once

#include "plugins/simple/freepos/FreiePositionData.h"

#include <string>

namespace freepos {

// The fields of dialog 5000 "Freie Position" as they are typed.
struct FreiePositionFields {
    std::string Quantity;    // 5000 "Menge:"
    std::string Unit;        // 5001 "ME:"
    std::string ArticleNr;   // 5002 "Artikel-Nr.:"
    std::string Description; // 5003 "Beschreibung:"
    std::string Price;       // 5004
    bool Orderable = false;  // 5008 "bestellbar"
    bool ManualNrFlag = false; // 9067 "Pos-Nr. manuell:"
    std::string ManualNr;      // 9066
};

// A new position: orderable, quantity "1.0", price "0.00", the host's proposed number when it gave one.
FreiePositionFields FieldsForNewPosition(const char* presetNumber);
// A stored position, quantity and price shown with two decimals.
FreiePositionFields FieldsOf(const FreiePositionData& record);
// What OK takes from the fields: numbers with "," or "." as the decimal point ("12,50" is 12.5; the dialog
// refuses a text that is no number before, such a text would give 0), Extra 1, the typed-in number only when
// its box is ticked.
FreiePositionData RecordOf(const FreiePositionFields& fields);

// The string ids of the texts beside (5009) and under (5010) the price for the state of "bestellbar".
struct PriceHintIds {
    int Beside;
    int Under;
};
PriceHintIds PriceHintsFor(bool orderable);

} // namespace freepos
