/*
 * Chooses between the builder's unit rows and position rows for a form.
 */
#include "output/formexport/FormRows.h"

#include "core/printdata/PrintDataBuilder.h"
#include "output/forms/TemplateEntry.h"

int BuildFormRows(const CPrintDataBuilder& builder, const TemplateEntry& form, bool usesSourcePosNr,
                  std::vector<PrintRow>& rows, double& total, std::vector<ExportRow>* exportRows,
                  std::vector<PriceGroupSum>* sums)
{
    // Only the units path uses AddSamePositions, NoUnderPos and usesSourcePosNr; the position path
    // ignores them.
    if (form.PrintUnitsAsPositions)
        return builder.CreatePrintDataUnits(rows, form.PriceMode, total, form.AddSamePositions, form.NoUnderPos,
                                            exportRows, sums, usesSourcePosNr);
    return builder.CreatePrintPositionData(rows, form.PriceMode, total, exportRows, sums);
}
