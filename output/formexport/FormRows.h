#pragma once

#include "core/prices/PriceGroupSum.h"
#include "core/printdata/ExportRow.h"
#include "core/printdata/PrintRow.h"

#include <vector>

class CPrintDataBuilder;
struct TemplateEntry;

// The rows of a project as a form prints them, in the form's price mode: its single parts as rows when the
// form says so (merged with AddSamePositions, without the outline with NoUnderPos, merged parts also agreeing
// in their source position when the template names it), else its positions. Export rows and sums are appended
// when given. 0 when the rows are incomplete (the builder has said why): nothing may be output then.
int BuildFormRows(const CPrintDataBuilder& builder, const TemplateEntry& form, bool usesSourcePosNr,
                  std::vector<PrintRow>& rows, double& total, std::vector<ExportRow>* exportRows,
                  std::vector<PriceGroupSum>* sums);
