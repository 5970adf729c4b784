/*
 * Hands the source file and line to the shared plug-in error report, together with this plug-in's
 * own text.
 */
#include "plugins/simple/textline/TextzeileErrors.h"

#include "plugins/common/PlugInErrorMessage.h"

namespace textline {

void TextzeileError(std::string_view sourceFile, int line)
{
    PlugInErrorMessage(sourceFile, line, "Error: try CTextZeileApp::ErrorMessage");
}

} // namespace textline
