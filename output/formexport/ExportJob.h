#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class CDiscountSettings;
class CPrintTemplate;
class CProgramSettings;
class CProjectData;
struct TemplateEntry;

// A project and what an export of it reads besides: prices, the addresses of the placeholders, the document's
// print template (refilled from the chosen form) and the forms folder.
struct ExportSource {
    const CProjectData& Project;
    const CDiscountSettings& Discounts;
    const CProgramSettings& Settings;
    CPrintTemplate& Template;
    std::filesystem::path FormsFolder;
};

// The export file dialog: the name "Export" (main string 4005) filled in, the filter of a main string, an
// overwrite prompt; a name typed without extension gets the default one.
struct ExportFileRequest {
    std::string DefaultExtension;
    int FilterStringId = 0;
};

// Asks for the file to export to, behind an interface so that the exports are tested without the dialog.
class ExportFileAsker {
public:
    virtual ~ExportFileAsker() = default;
    // None when cancelled.
    virtual std::optional<std::filesystem::path> AskExportFile(const ExportFileRequest& request) = 0;
};

// Reads the form's template (its file in the forms folder, found ignoring case) into the source's template;
// false after the template's message when it is missing or refused.
bool ReadFormTemplate(const ExportSource& source, const TemplateEntry& form);

// Writes the export file whole and says so ("Export erfolgreich durchgeführt."); a file that could not be
// written is reported instead (message 4068), the old file staying as it was, and false returned.
bool WriteExportFile(const std::filesystem::path& path, std::string_view bytes);
// Says how writing the export file went, as WriteExportFile does, for an export that writes its file itself;
// returns written.
bool ReportExportWritten(const std::filesystem::path& path, bool written);
