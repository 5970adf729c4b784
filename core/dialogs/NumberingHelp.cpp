/*
 * Opens the numbering help PDF through an opener passed in; the desktop opener forwards to the
 * platform call, and tests can supply their own.
 */
#include "core/dialogs/NumberingHelp.h"

#include "core/help/HelpDocument.h"
#include "platform/Process.h"

bool DesktopDocumentOpener::Open(const std::filesystem::path& document)
{
    return platform::OpenDocument(document);
}

void OpenNumberingHelp(DocumentOpener& opener, const std::filesystem::path& programFolder)
{
    OpenHelpPdf(programFolder / "ItemNumbering.pdf",
                [&opener](const std::filesystem::path& document) { return opener.Open(document); });
}
