/*
 * Small builders that give the export tests template row definitions and print rows with only the
 * fields the exports read.
 */
#pragma once

#include "core/printdata/PrintRow.h"
#include "templates/model/PrintTemplate.h"

#include <utility>
#include <vector>

// The template rows and print rows that the export tests lay out.
namespace exporttest {

// A template row definition for the given plug-in kind and position id, with its text elements
// moved in.
inline TemplateRowDef Row(int typ, int id, std::vector<TemplateRowText> texts)
{
    TemplateRowDef row;
    row.PlugInTyp = typ;
    row.PlugInPositionID = id;
    row.Texts = std::move(texts);
    return row;
}

inline PrintRow Printed(int typ, int id, const char* number, const char* amount, const char* unit, const char* text,
                        const char* total)
{
    PrintRow row;
    row.PlugInTyp = typ;
    // PlugInNr is always 1 here, so test rows differ only by kind and position id.
    row.PlugInNr = 1;
    row.PlugInPositionID = id;
    row.NumberText = number;
    row.AmountText = amount;
    row.UnitText = unit;
    row.DescriptionText = text;
    row.TotalText = total;
    return row;
}

} // namespace exporttest
