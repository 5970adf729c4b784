/*
 * Builds the export columns from the template's column-header row and, for one print row, collects
 * the text lines that each template column receives from a row definition.
 */
#include "output/formexport/ExportColumns.h"

#include "core/placeholders/ReplaceString.h"
#include "output/formexport/ExportLines.h"
#include "templates/model/PrintTemplate.h"

#include <algorithm>

std::vector<ExportColumn> HeaderColumns(const CPrintTemplate& printTemplate)
{
    std::vector<ExportColumn> columns;
    std::size_t index = 0;
    // Without a found row definition, the column list is returned empty.
    if (!printTemplate.FindRowDefinition(0, TemplateRowKey::ColumnHeader, index, false))
        return columns;
    for (const TemplateRowText& text : printTemplate.Rows[index].Texts)
        columns.push_back({text.Value, 0});
    return columns;
}

std::vector<std::vector<std::string>> RowColumnLines(const CPrintTemplate& printTemplate, const TemplateRowDef& rowDef,
                                                     const PrintRow& row, const PlaceholderSources& sources,
                                                     bool semicolonsToCommas)
{
    // One list of lines per template column; a column that no element starts in stays an empty
    // list.
    std::vector<std::vector<std::string>> columns(printTemplate.Columns.size());
    for (const TemplateRowText& element : rowDef.Texts) {
        // Elements whose start column lies outside the template's columns are dropped.
        if (element.FromColumn < 0 || static_cast<std::size_t>(element.FromColumn) >= columns.size())
            continue;
        std::string text = ReplaceString(element.Value, sources, nullptr, nullptr, &row, nullptr);
        if (semicolonsToCommas)
            std::ranges::replace(text, ';', ',');
        std::vector<std::string>& lines = columns[static_cast<std::size_t>(element.FromColumn)];
        // Lines are appended, so several elements starting in the same column stack their lines in
        // element order.
        for (std::string& line : SplitExportLines(text))
            lines.push_back(std::move(line));
    }
    return columns;
}
