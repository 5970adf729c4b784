#pragma once

#include "core/printdata/ExportColumn.h"
#include "core/printdata/PrintRow.h"

#include <string>
#include <vector>

class CPrintTemplate;
struct PlaceholderSources;
struct TemplateRowDef;

// The export columns the template names: one per text element of its column-header row (or of the general
// row standing in for it), named by the element's text as written, placeholders and all, with no format yet.
// Empty when there is neither row.
std::vector<ExportColumn> HeaderColumns(const CPrintTemplate& printTemplate);

// The lines each template column holds for one row: the texts of the row definition's elements that start in
// that column, in element order, with the row's placeholders replaced (page, print-job and sum placeholders
// stay as written) and split at their line breaks. With semicolonsToCommas every ";" becomes "," first, so a
// text cannot split a field of a semicolon-separated file.
std::vector<std::vector<std::string>> RowColumnLines(const CPrintTemplate& printTemplate, const TemplateRowDef& rowDef,
                                                     const PrintRow& row, const PlaceholderSources& sources,
                                                     bool semicolonsToCommas);
