#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The file dialogs and the program start that the form editor's template buttons need, behind an interface
// so that the editor's logic is tested without them.
class TemplateFileServices {
public:
    virtual ~TemplateFileServices() = default;
    // An existing template file to bind (filter string 4007), the dialog starting in the forms folder.
    virtual std::optional<std::filesystem::path> AskTemplateToOpen(const std::filesystem::path& formsFolder) = 0;
    // The name of a new template file (extension ".tp1" added when none is typed), starting in the forms folder.
    virtual std::optional<std::filesystem::path> AskNewTemplate(const std::filesystem::path& formsFolder) = 0;
    // Starts the template designer on one template without waiting; false when it could not be started.
    virtual bool StartDesigner(const std::filesystem::path& program, const std::filesystem::path& templatePath) = 0;
};

// Where the form editor finds templates and the designer.
struct TemplateFolders {
    std::filesystem::path FormsFolder;
    std::filesystem::path DesignerProgram;
};

// "...": the name (without folder) of the template the user picks, to be shown as the form's template file.
// None when cancelled, or after a message when the file lies outside the forms folder: a form names its
// template relative to that folder, so a file elsewhere cannot be bound by its name.
std::optional<std::string> PickTemplateFile(const TemplateFolders& folders, TemplateFileServices& services);

// "Vorlage neu oder bearbeiten...": starts the designer on the form's template (the name is Windows-1252).
// When no such file exists, asks for a new file name in the forms folder first and puts that name into
// templateName; a cancelled question, or a file outside the forms folder, starts nothing. A designer that
// cannot be started is not reported.
void StartTemplateDesigner(const TemplateFolders& folders, std::string& templateName, TemplateFileServices& services);
