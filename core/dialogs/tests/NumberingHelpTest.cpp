#include "core/dialogs/NumberingHelp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RecordingOpener : DocumentOpener {
    bool Open(const std::filesystem::path& document) override
    {
        opened.push_back(document);
        return false;
    }
    std::vector<std::filesystem::path> opened;
};

TEST(NumberingHelp, OpensItemNumberingPdfOfTheProgramFolder)
{
    RecordingOpener opener;
    OpenNumberingHelp(opener, "/opt/plavora");
    ASSERT_EQ(1u, opener.opened.size());
    EXPECT_EQ(std::filesystem::path("/opt/plavora/ItemNumbering.pdf"), opener.opened[0]);
}

} // namespace
