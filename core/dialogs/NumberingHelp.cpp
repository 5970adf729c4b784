#include "core/dialogs/NumberingHelp.h"

#include "platform/Process.h"

bool DesktopDocumentOpener::Open(const std::filesystem::path& document)
{
    return platform::OpenDocument(document);
}

void OpenNumberingHelp(DocumentOpener& opener, const std::filesystem::path& programFolder)
{
    opener.Open(programFolder / "ItemNumbering.pdf");
}
