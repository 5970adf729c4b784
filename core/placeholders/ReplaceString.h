#pragma once

#include "core/placeholders/PrintData.h"
#include "core/prices/PriceGroupSum.h"
#include "core/printdata/PrintRow.h"

#include <string>
#include <string_view>

class CDiscountSettings;
class CProgramSettings;
class CProjectData;

// Where the placeholders that are always replaced take their values: company and supplier addresses,
// the customer and project data, the VAT rate and the currency.
struct PlaceholderSources {
    const CProgramSettings& Settings;
    const CProjectData& Project;
    const CDiscountSettings& Discounts;
};

// Replaces the placeholders of a print template or export text ("#PAGE_NR#", "#POS_DESCRIPTION#", ...)
// with their values, each step in a fixed order and case-sensitively, so that a value holding a later
// placeholder ("#BR#" in a description) is replaced too. Placeholders whose input is absent stay in the
// text. Totals and price-group sums are empty when the print data's price flags show no price; a sum given
// without print data shows none either.
std::string ReplaceString(std::string_view text, const PlaceholderSources& sources, const PageInfo* page,
                          const PrintData* printData, const PrintRow* row, const PriceGroupSum* sum);
