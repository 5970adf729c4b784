#pragma once

#include "platform/Export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number formatting and parsing that never depends on the process locale.
namespace platform {

// Fixed-point text with a '.' and the given decimals, as "%.*f" printed it on Windows: the exact binary value
// is rounded, exact halves away from zero, so 2.675 (stored as 2.67499...) gives "2.67" and 0.125 gives "0.13".
// "-0.00" never appears. Negative decimals count as 0, more than 1074 (the most any double has) as 1074;
// infinities and NaN give "inf", "-inf" and "nan".
PLATFORM_API std::string FormatFixed(double value, int decimals);
// The decimals FormatFixed writes for a finite value when asked for the given count: 0 to 1074.
PLATFORM_API int FixedDecimals(int decimals);
// A double as the dialogs' edit fields show it, as "%.15g" printed it on Windows: at most 15 significant digits,
// rounded like FormatFixed, without trailing zeros ("2", "1.1", "0.0001"); beyond that range with an exponent of
// three digits ("1e-005", "1.5e+020"). "-0" never appears; infinities and NaN as in FormatFixed.
PLATFORM_API std::string FormatDialogNumber(double value);
// The longest decimal prefix like atof in the "C" locale ("12.5x" -> 12.5, "1,5" -> 1, " 3" -> 3),
// but never "inf", "nan" or hex; no number gives 0.
PLATFORM_API double ParseDecimal(std::string_view text);
// A number as a user types it into a dialog's field: blanks around it, a sign, digits with at most one decimal
// point, which may be "," or "." ("6,20", "-.5", "12."). None for any other text, an empty one included, and
// for a value beyond the double range.
PLATFORM_API std::optional<double> ParseTypedNumber(std::string_view text);
// The same for a whole number within the int range ("10", " -3 "); none for a text with a decimal point.
PLATFORM_API std::optional<int> ParseTypedWholeNumber(std::string_view text);
// Like atoi: blanks, sign, digits; no number gives 0; saturates at the int range.
PLATFORM_API int ParseInt(std::string_view text);
// Like strtoul with base 0: "0x1F" hex, "017" octal, else decimal; no number gives 0.
PLATFORM_API std::uint32_t ParseUnsignedAuto(std::string_view text);
// The n of a name spelt as the prefix followed by "%d" of a non-negative int writes n ("TEMPLATE3" for the prefix
// "template"), the prefix compared without regard to case: the one name a numbered section or key is looked up
// by. None for any other spelling ("TEMPLATE03", "TEMPLATE-2", "TEMPLATE+3", "TEMPLATE").
PLATFORM_API std::optional<int> IndexAfterPrefix(std::string_view name, std::string_view prefix);

} // namespace platform
