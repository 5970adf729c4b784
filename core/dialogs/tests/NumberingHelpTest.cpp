/*
 * Checks that the numbering help opens ItemNumbering.pdf from the given program folder, through an
 * opener that only records the paths it is asked to open.
 */
#include "core/dialogs/NumberingHelp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

struct RecordingOpener : DocumentOpener {
    bool Open(const std::filesystem::path& document) override
    {
        opened.push_back(document);
        return true;
    }
    std::vector<std::filesystem::path> opened;
};

TEST(NumberingHelp, OpensItemNumberingPdfOfTheProgramFolder)
{
    const std::filesystem::path folder = std::filesystem::path(PLAVORA_TEST_BINARY_DIR) / "numbering-help";
    std::filesystem::create_directories(folder);
    // A minimal PDF header is written only so that the file exists in the folder.
    std::ofstream(folder / "ItemNumbering.pdf") << "%PDF-1.4\n";
    RecordingOpener opener;
    OpenNumberingHelp(opener, folder);
    EXPECT_EQ(std::vector{folder / "ItemNumbering.pdf"}, opener.opened);
}

} // namespace
