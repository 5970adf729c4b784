/*
 * Runs the whole Excel export: it checks that a form was chosen and its template read, then asks
 * the column types when the template has header columns. It then builds the print rows and
 * price-group sums, fills a one-sheet workbook, and only then asks for a file and saves it. Each
 * failing step returns false.
 */
#include "xls/export/ExcelExport.h"

#include "core/placeholders/ReplaceString.h"
#include "core/printdata/MergePriceGroupSums.h"
#include "core/printdata/PrintDataBuilder.h"
#include "core/strings/MainStrings.h"
#include "output/columns/ColumnFormats.h"
#include "output/formexport/ExportColumns.h"
#include "output/formexport/ExportJob.h"
#include "output/formexport/FormRows.h"
#include "output/forms/TemplateEntry.h"
#include "platform/Messages.h"
#include "templates/model/PrintTemplate.h"
#include "xls/workbook/XlsWorkbook.h"

bool WriteExcelExport(const ExportSource& source, const TemplateEntry* form, ColumnTypesAsker& columnTypes,
                      ExportFileAsker& files)
{
    // A null form means none was chosen, so the user sees message 4001 and the false return keeps
    // the dialog open.
    if (!form) {
        platform::ShowMessage(LoadMainString(4001));
        return false;
    }
    if (!ReadFormTemplate(source, *form))
        return false;

    ExcelSheetLayout layout;
    layout.Columns = HeaderColumns(source.Template);
    layout.PriceGroupSums = form->EndPGSum;
    // With no header columns, the types dialog is skipped and HeaderRow stays false, so the sheet
    // starts with the data rows.
    if (!layout.Columns.empty()) {
        ColumnTypesChoice types;
        if (!columnTypes.AskColumnTypes(ColumnTypesMode::ExcelExport, layout.Columns, types))
            return false;
        layout.HeaderRow = types.NamesAsFirstLine;
    }

    const CPrintDataBuilder builder(source.Project, source.Discounts);
    std::vector<PrintRow> rows;
    std::vector<PriceGroupSum> sums;
    double total = 0.0;
    if (!BuildFormRows(builder, *form, source.Template.UsesSourcePosNr, rows, total, nullptr, &sums))
        return false;
    // The sums are merged here whether or not the layout writes them, since FillExcelSheet only
    // looks at layout.PriceGroupSums.
    MergePriceGroupSums(sums, form->EndPGSumWithTax);

    CXlsWorkbook book;
    book.New(1);
    const PlaceholderSources sources{source.Settings, source.Project, source.Discounts};
    if (!FillExcelSheet(source.Template, rows, sums, layout, sources, book.GetWorksheet(0)))
        return false;
    // The path is asked only after the sheet was filled, so an export that does not fit never
    // prompts for a file.
    const auto path = files.AskExportFile({"xls", 4055});
    if (!path)
        return false;
    return ReportExportWritten(*path, book.SaveAs(*path));
}
