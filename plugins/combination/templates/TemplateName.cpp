/*
 * Checks a name typed into the template name dialog and shows the matching string from the table
 * when it refuses the name.
 */
#include "plugins/combination/templates/TemplateName.h"

#include "platform/Resources.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

bool AcceptTemplateName(const std::string& name, const platform::StringTable& strings)
{
    int refusal = 0;
    if (name.find(';') != std::string::npos)
        refusal = PlavoraString::SemicolonInName;
    else if (name.find_first_not_of(" \t") == std::string::npos)
        refusal = PlavoraString::TemplateNameMissing;
    if (refusal == 0)
        return true;
    PlavoraMessage(strings.Get(refusal));
    return false;
}

} // namespace combination
