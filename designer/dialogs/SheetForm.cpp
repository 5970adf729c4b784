/*
 * Converts sheet settings to and from the sheet dialog's texts. Sizes stored in tenths of a
 * millimetre show as whole millimetres, and typed millimetres are stored back as tenths.
 */
#include "designer/dialogs/SheetForm.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int TenthsPerMillimetre = 10;

// Tenths of a millimetre within the int range.
int Tenths(std::string_view millimetres)
{
    constexpr int Limit = std::numeric_limits<int>::max() / TenthsPerMillimetre;
    // A text that is no whole number gives 0. The value is clamped before it is multiplied, so the
    // tenths fit in int.
    return std::clamp(platform::ParseTypedWholeNumber(millimetres).value_or(0), -Limit, Limit) * TenthsPerMillimetre;
}

} // namespace

SheetForm::SheetForm(const SheetSettings& sheet)
    : HeightText(std::to_string(sheet.Height / TenthsPerMillimetre)),
      WidthText(std::to_string(sheet.Width / TenthsPerMillimetre)), ZoomText(platform::FormatDialogNumber(sheet.Zoom)),
      Font(sheet.DefaultFont)
{
}

void SheetForm::Store(SheetSettings& sheet) const
{
    sheet.Height = Tenths(HeightText);
    sheet.Width = Tenths(WidthText);
    sheet.Zoom = platform::ParseTypedNumber(ZoomText).value_or(0.0);
    sheet.DefaultFont = Font;
}
