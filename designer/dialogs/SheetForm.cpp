#include "designer/dialogs/SheetForm.h"

#include "designer/dialogs/TypedNumbers.h"

#include <charconv>
#include <limits>

namespace {

constexpr int TenthsPerMillimetre = 10;

// The shortest text that reads back as the same value ("1", "1.5", "0.30000000000000004").
std::string ZoomText(double zoom)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, zoom);
    return std::string(buffer, result.ptr);
}

std::optional<int> Millimetres(std::string_view text, std::string_view fieldName)
{
    constexpr int Limit = std::numeric_limits<int>::max() / TenthsPerMillimetre;
    return designer::ReadWholeNumber(text, fieldName, -Limit, Limit);
}

} // namespace

SheetForm::SheetForm(const SheetSettings& sheet)
    : HeightText(std::to_string(sheet.Height / TenthsPerMillimetre)),
      WidthText(std::to_string(sheet.Width / TenthsPerMillimetre)), ZoomText(::ZoomText(sheet.Zoom)),
      Font(sheet.DefaultFont)
{
}

bool SheetForm::Store(SheetSettings& sheet) const
{
    const auto height = Millimetres(HeightText, "Höhe in mm");
    if (!height)
        return false;
    const auto width = Millimetres(WidthText, "Breite in mm");
    if (!width)
        return false;
    const auto zoom = designer::ReadDecimalNumber(ZoomText, "Zoomfaktor");
    if (!zoom)
        return false;
    sheet.Height = *height * TenthsPerMillimetre;
    sheet.Width = *width * TenthsPerMillimetre;
    sheet.Zoom = *zoom;
    sheet.DefaultFont = Font;
    return true;
}
