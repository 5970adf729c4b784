#pragma once

#include <filesystem>

// Opens a document with the desktop's handler; replaced in tests.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual bool Open(const std::filesystem::path& document) = 0;
};

// The platform's opener.
class DesktopDocumentOpener : public DocumentOpener {
public:
    bool Open(const std::filesystem::path& document) override;
};

// The help of the numbering dialog: ItemNumbering.pdf of the program folder. A missing one shows nothing, one
// that cannot be opened a message (OpenHelpPdf).
void OpenNumberingHelp(DocumentOpener& opener, const std::filesystem::path& programFolder);
