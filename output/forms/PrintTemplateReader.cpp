/*
 * Clears the template, checks that the path names a regular file, and passes an INI reader and a
 * yes/no question to the template's own Read, which decides whether the header needs the question.
 */
#include "output/forms/PrintTemplateReader.h"

#include "core/strings/FormatText.h"
#include "core/strings/MainStrings.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "templates/model/PrintTemplate.h"

bool ReadPrintTemplate(CPrintTemplate& printTemplate, const std::filesystem::path& path)
{
    printTemplate.Clear();
    const std::string shownPath = platform::AnsiFromPath(path);
    std::error_code error;
    // The error_code overload does not throw, so a path that cannot be examined counts as a
    // missing file.
    if (!std::filesystem::is_regular_file(path, error)) {
        platform::ShowMessage(FormatText(LoadMainString(4023), shownPath));
        return false;
    }
    const auto askOnce = [&shownPath](const TemplateHeader&) {
        return platform::ShowMessage(FormatText(LoadMainString(4024), shownPath), platform::MessageButtons::YesNo,
                                     platform::MessageIcon::Error) == platform::MessageAnswer::Yes;
    };
    return printTemplate.Read(platform::IniFile(path), askOnce);
}
