/*
 * Exports a project through a chosen form as a GAEB file. The form's template is read, the user
 * picks a file for phase 81 or 82, and the form rows are built as export rows. BuildGaebFile then
 * turns those rows into fixed-width records, and the text is written out, converted to the OEM
 * code page when the choice asks for it. Any failing step ends with false; this function's own
 * messages cover a missing form, a cut outline mask and an error from BuildGaebFile.
 */
#include "output/gaeb/GaebExport.h"

#include "core/printdata/PrintDataBuilder.h"
#include "core/project/ProjectData.h"
#include "core/strings/MainStrings.h"
#include "output/formexport/ExportJob.h"
#include "output/formexport/FormRows.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "templates/model/PrintTemplate.h"

bool WriteGaebFile(const ExportSource& source, const GaebExportChoice& choice, ExportFileAsker& files)
{
    if (!choice.Form) {
        platform::ShowMessage(LoadMainString(4001));
        return false;
    }
    // A missing phase ends without a message, but only after the template has been read.
    if (!ReadFormTemplate(source, *choice.Form) || !choice.Phase)
        return false;
    const bool costEstimate = *choice.Phase == GaebPhase::CostEstimate;
    const auto path = files.AskExportFile(costEstimate ? ExportFileRequest{"d82", 4047} : ExportFileRequest{"d81", 4046});
    if (!path)
        return false;

    const CPrintDataBuilder builder(source.Project, source.Discounts);
    std::vector<PrintRow> rows;
    std::vector<ExportRow> exportRows;
    double total = 0.0;
    if (!BuildFormRows(builder, *choice.Form, source.Template.UsesSourcePosNr, rows, total, &exportRows, nullptr))
        return false;
    const GaebFileResult file =
        BuildGaebFile(*choice.Phase, {source.Project.ProjectInfo, source.Project.ProjectNr}, exportRows);
    // A cut mask is only a warning; the file is still written.
    if (file.MaskCut)
        platform::ShowMessage(platform::AnsiFromUtf8("GAEB erlaubt nur 4 Hierarchiestufen, es können Fehler auftreten!"));
    if (!file.Error.empty()) {
        platform::ShowMessage(file.Error, platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    return WriteExportFile(*path, choice.Oem ? platform::OemFromAnsi(file.Text) : file.Text);
}
