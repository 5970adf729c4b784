/*
 * Turns the entries of the column-types dialog into export formats. Per export mode, a table lists
 * the offered formats in dialog order, so a row's SelectedEntry indexes straight into it.
 * ApplyColumnTypeRows applies those choices to the columns, and FormatExportValue then writes one
 * text-export field in its column's format.
 */
#include "output/columns/ColumnFormats.h"

#include "core/strings/MainStrings.h"

#include <algorithm>

namespace {

// The text export offers four entries; the second number of each is the main string that names the
// entry.
constexpr ColumnFormatEntry kTextFormats[] = {
    {ExportColumn::Undefined, 4049},
    {ExportColumn::Text, 4050},
    {ExportColumn::NumberWithComma, 4051},
    {ExportColumn::NumberWithPoint, 4052},
};

// The Excel export offers only two entries, so entry 2 or higher is out of range here.
constexpr ColumnFormatEntry kExcelFormats[] = {
    {ExportColumn::Text, 4050},
    {ExportColumn::Number, 4053},
};

// The text with its one `from` turned into `to`, when it holds exactly one `from` and no `to`.
std::string SwapSingleSeparator(std::string_view text, char from, char to)
{
    std::string result(text);
    // "12.50" with from '.' becomes "12,50"; "1,234.50" stays as it is because it already holds a
    // comma, and "1.234.50" because it holds two points.
    if (std::ranges::count(result, from) == 1 && std::ranges::count(result, to) == 0)
        std::ranges::replace(result, from, to);
    return result;
}

} // namespace

std::span<const ColumnFormatEntry> ColumnFormatsOf(ColumnTypesMode mode)
{
    // Every mode other than ExcelExport gets the text list.
    if (mode == ColumnTypesMode::ExcelExport)
        return kExcelFormats;
    return kTextFormats;
}

std::string QualifierText(int qualifier)
{
    switch (qualifier) {
    case DoubleQuote:
        return "\"";
    case Apostrophe:
        return "'";
    default:
        // NoQualifier and any value outside the enum both fall through to the "none" string.
        return LoadMainString(4048);
    }
}

std::string FormatExportValue(std::string_view text, int format, int qualifier)
{
    switch (format) {
    case ExportColumn::Text:
        // Only the two real qualifiers enclose the text; a qualifier already inside the text is
        // left single.
        if (qualifier == DoubleQuote || qualifier == Apostrophe) {
            const std::string mark = QualifierText(qualifier);
            return mark + std::string(text) + mark;
        }
        return std::string(text);
    case ExportColumn::NumberWithComma:
        return SwapSingleSeparator(text, '.', ',');
    case ExportColumn::NumberWithPoint:
        return SwapSingleSeparator(text, ',', '.');
    // Undefined, Number, 0 and any unknown code leave the field unchanged and unenclosed.
    default:
        return std::string(text);
    }
}

void ApplyColumnTypeRows(std::vector<ExportColumn>& columns, std::span<const ColumnTypeRow> rows, ColumnTypesMode mode)
{
    const std::span<const ColumnFormatEntry> formats = ColumnFormatsOf(mode);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The format is reset first, so a column with no row or with an invalid entry ends up with
        // 0 rather than its old format.
        columns[i].Format = 0;
        if (i >= rows.size())
            continue;
        const int entry = rows[i].SelectedEntry;
        // An entry of -1, or beyond the mode's list, keeps 0; for example, entry 2 in Excel mode
        // gives 0.
        if (entry >= 0 && static_cast<std::size_t>(entry) < formats.size())
            columns[i].Format = formats[static_cast<std::size_t>(entry)].Format;
        // The row's name is taken even when its entry was invalid.
        columns[i].Name = rows[i].Name;
    }
}
