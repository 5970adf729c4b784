/*
 * Binds and edits form templates by file name relative to the forms folder. PickTemplateFile and
 * StartTemplateDesigner get paths from the injected dialogs and pass them through
 * NameInFormsFolder. That function turns a path into a bare file name only when its folder is the
 * forms folder, and shows a warning otherwise. The designer is then started on the forms folder
 * joined with that name, so the name kept in the form and the file opened agree.
 */
#include "output/forms/TemplateFiles.h"

#include "core/strings/FormatText.h"
#include "platform/Files.h"
#include "platform/Messages.h"

namespace {

// Compares file identity rather than spelling, so another case or a relative form of the same
// folder still matches; a missing or unreadable path sets the error and gives false.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    const bool same = std::filesystem::equivalent(a, b, error);
    return !error && same;
}

// The chosen file's name when it lies in the forms folder; else a message and none.
std::optional<std::string> NameInFormsFolder(const std::filesystem::path& chosen, const std::filesystem::path& formsFolder)
{
    if (SameFolder(chosen.parent_path(), formsFolder))
        return platform::AnsiFromPath(chosen.filename());
    platform::ShowMessage(FormatText("Die Vorlage muss im Formular-Ordner '%s' liegen!",
                                     platform::AnsiFromPath(formsFolder)),
                          platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return std::nullopt;
}

} // namespace

std::optional<std::string> PickTemplateFile(const TemplateFolders& folders, TemplateFileServices& services)
{
    const auto chosen = services.AskTemplateToOpen(folders.FormsFolder);
    if (!chosen)
        return std::nullopt;
    return NameInFormsFolder(*chosen, folders.FormsFolder);
}

void StartTemplateDesigner(const TemplateFolders& folders, std::string& templateName, TemplateFileServices& services)
{
    std::filesystem::path templatePath = folders.FormsFolder / platform::PathFromAnsi(templateName);
    std::error_code error;
    if (templateName.empty() || !std::filesystem::is_regular_file(templatePath, error)) {
        const auto chosen = services.AskNewTemplate(folders.FormsFolder);
        if (!chosen)
            return;
        const auto name = NameInFormsFolder(*chosen, folders.FormsFolder);
        if (!name)
            return;
        templateName = *name;
        templatePath = folders.FormsFolder / platform::PathFromAnsi(templateName);
    }
    services.StartDesigner(folders.DesignerProgram, templatePath);
}
