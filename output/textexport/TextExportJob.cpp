/*
 * Runs a whole text export. It checks that a form was chosen and reads its template. If the
 * template has header columns it asks for their types, then it asks for the file, builds the print
 * rows and the text, and writes the file. Any step that fails or is cancelled returns false at
 * once, so the file is written only after every earlier step has succeeded.
 */
#include "output/textexport/TextExport.h"

#include "core/placeholders/ReplaceString.h"
#include "core/printdata/PrintDataBuilder.h"
#include "core/strings/MainStrings.h"
#include "output/columns/ColumnFormats.h"
#include "output/formexport/ExportColumns.h"
#include "output/formexport/ExportJob.h"
#include "output/formexport/FormRows.h"
#include "output/forms/TemplateEntry.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "templates/model/PrintTemplate.h"

bool WriteTextExport(const ExportSource& source, const TextExportChoice& choice, ColumnTypesAsker& columnTypes,
                     ExportFileAsker& files)
{
    if (!choice.Form) {
        platform::ShowMessage(LoadMainString(4001));
        return false;
    }
    const TemplateEntry& form = *choice.Form;
    if (!ReadFormTemplate(source, form))
        return false;

    TextExportLayout layout;
    layout.Separator = choice.Semicolon ? ';' : '\t';
    layout.Columns = HeaderColumns(source.Template);
    // Without header columns no types are asked, so the qualifier stays 0 and no header line is
    // written.
    if (!layout.Columns.empty()) {
        ColumnTypesChoice types;
        if (!columnTypes.AskColumnTypes(ColumnTypesMode::TextExport, layout.Columns, types))
            return false;
        layout.Qualifier = types.Qualifier;
        layout.HeaderLine = types.NamesAsFirstLine;
    }
    const auto path = files.AskExportFile({"txt", 4006});
    if (!path)
        return false;

    const CPrintDataBuilder builder(source.Project, source.Discounts);
    std::vector<PrintRow> rows;
    double total = 0.0;
    // The template's flag, set while its texts were read, is passed on to the row building.
    if (!BuildFormRows(builder, form, source.Template.UsesSourcePosNr, rows, total, nullptr, nullptr))
        return false;
    std::string text;
    const PlaceholderSources sources{source.Settings, source.Project, source.Discounts};
    if (!BuildTextExport(source.Template, rows, layout, sources, text))
        return false;
    // The conversion to the OEM code page covers the whole text, header line included.
    return WriteExportFile(*path, choice.Oem ? platform::OemFromAnsi(text) : text);
}
