/*
 * Keeps the plug-in's message caption in one function-local string. Every message box and error
 * report of the plug-in goes through here with that caption. The string is created on first use,
 * so it exists even when it is reached during static initialisation.
 */
#include "plugins/combination/messages/PlavoraMessages.h"

#include "plugins/common/PlugInErrorMessage.h"

namespace combination {

namespace {

std::string& Caption()
{
    static std::string caption;
    return caption;
}

} // namespace

void SetPlavoraCaption(std::string caption)
{
    Caption() = std::move(caption);
}

const std::string& PlavoraCaption()
{
    return Caption();
}

platform::MessageAnswer PlavoraMessage(std::string_view text, platform::MessageButtons buttons,
                                       platform::MessageIcon icon)
{
    return platform::ShowMessage(text, buttons, icon, Caption());
}

void PlavoraError(std::string_view sourceFile, int line)
{
    // The fixed text points the reader to the fuller error message, while the file and line
    // identify the failure.
    PlugInErrorMessage(sourceFile, line, "Error: try CPlavoraApp::ErrorMessage", Caption());
}

} // namespace combination
