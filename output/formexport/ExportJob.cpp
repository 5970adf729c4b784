/*
 * Reads the chosen form's print template and writes the export file, reporting success or failure
 * to the user by message.
 */
#include "output/formexport/ExportJob.h"

#include "core/strings/FormatText.h"
#include "core/strings/MainStrings.h"
#include "output/forms/PrintTemplateReader.h"
#include "output/forms/TemplateEntry.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Messages.h"

bool ReadFormTemplate(const ExportSource& source, const TemplateEntry& form)
{
    return ReadPrintTemplate(source.Template, platform::FindFileNoCase(source.FormsFolder, form.TemplateIniPath));
}

bool WriteExportFile(const std::filesystem::path& path, std::string_view bytes)
{
    // The file is written atomically, so a failed write leaves any existing file untouched before
    // the result is reported.
    return ReportExportWritten(path, platform::WriteFileAtomic(path, bytes));
}

bool ReportExportWritten(const std::filesystem::path& path, bool written)
{
    if (!written) {
        // Failure shows message 4068 with the path, using the error icon; success shows a fixed
        // text converted from UTF-8 to the ANSI code page.
        platform::ShowMessage(FormatText(LoadMainString(4068), platform::AnsiFromPath(path)),
                              platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    platform::ShowMessage(platform::AnsiFromUtf8("Export erfolgreich durchgeführt."));
    return true;
}
