/*
 * Builds the text of a delimited export. An optional header line of column names comes first. Each
 * print row then contributes the fields that RowColumnLines produces for the template's columns,
 * with as many output lines as its tallest field has lines. FormatExportValue formats each field
 * with the format of the matching export column and the layout's qualifier.
 */
#include "output/textexport/TextExport.h"

#include "core/placeholders/ReplaceString.h"
#include "core/strings/MainStrings.h"
#include "output/columns/ColumnFormats.h"
#include "output/formexport/ExportColumns.h"
#include "platform/Messages.h"
#include "templates/model/PrintTemplate.h"

namespace {

// Template columns beyond the user's export columns get format 0.
int FormatOfColumn(const TextExportLayout& layout, std::size_t column)
{
    return column < layout.Columns.size() ? layout.Columns[column].Format : 0;
}

void AppendHeaderLine(const TextExportLayout& layout, std::string& text)
{
    for (std::size_t i = 0; i < layout.Columns.size(); ++i) {
        if (i > 0)
            text.push_back(layout.Separator);
        // Header names are always formatted as Text, whatever the column's own format.
        text += FormatExportValue(layout.Columns[i].Name, ExportColumn::Text, layout.Qualifier);
    }
    text += "\r\n";
}

// Line k of every column, for each k while some column has one; at least one line.
void AppendRowLines(const std::vector<std::vector<std::string>>& columns, const TextExportLayout& layout,
                    std::string& text)
{
    // Starting at 1 makes a row whose columns are all empty still write one line. With fields of 1
    // and 2 lines the row writes 2 lines, and the second line has an empty field in the first
    // column.
    std::size_t lineCount = 1;
    for (const auto& lines : columns)
        lineCount = std::max(lineCount, lines.size());
    for (std::size_t k = 0; k < lineCount; ++k) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0)
                text.push_back(layout.Separator);
            const std::string_view field = k < columns[c].size() ? std::string_view(columns[c][k]) : std::string_view();
            text += FormatExportValue(field, FormatOfColumn(layout, c), layout.Qualifier);
        }
        text += "\r\n";
    }
}

} // namespace

bool BuildTextExport(const CPrintTemplate& printTemplate, const std::vector<PrintRow>& rows,
                     const TextExportLayout& layout, const PlaceholderSources& sources, std::string& text)
{
    if (layout.HeaderLine)
        AppendHeaderLine(layout, text);
    for (const PrintRow& row : rows) {
        std::size_t index = 0;
        // Stops at the first row without a definition; the text keeps the lines already appended,
        // the header line included.
        if (!printTemplate.FindRowDefinition(row.PlugInTyp, row.PlugInPositionID, index, false)) {
            platform::ShowMessage(LoadMainString(4002));
            return false;
        }
        // The flag is true for a semicolon file; the tests show that semicolons inside field text
        // then become commas.
        AppendRowLines(RowColumnLines(printTemplate, printTemplate.Rows[index], row, sources, layout.Separator == ';'),
                       layout, text);
    }
    return true;
}
