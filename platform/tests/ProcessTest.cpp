#include "platform/Process.h"

#include "platform/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace platform;

namespace {

bool AppearsWithin(const std::filesystem::path& path, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (std::filesystem::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(StartProcess, PassesArgumentsUntouchedInTheWorkingFolder)
{
    TempFolder folder;
    // A shell would split this name and run the second command.
    const std::string name = "a b; touch injected";
    ASSERT_TRUE(StartProcess("/usr/bin/touch", {name}, folder.Path()));
    EXPECT_TRUE(AppearsWithin(folder / name, std::chrono::seconds(10)));
    EXPECT_FALSE(std::filesystem::exists(folder / "injected"));
}

TEST(StartProcess, ArgumentsAreWindows1252)
{
    TempFolder folder;
    ASSERT_TRUE(StartProcess("/usr/bin/touch", {"Gr\xF6\xDF" "e"}, folder.Path()));
    EXPECT_TRUE(AppearsWithin(folder / "Gr\xC3\xB6\xC3\x9F" "e", std::chrono::seconds(10)));
}

TEST(StartProcess, ReportsAProgramThatCannotStart)
{
    TempFolder folder;
    EXPECT_FALSE(StartProcess(folder / "missing-program", {}, folder.Path()));
    EXPECT_FALSE(StartProcess("/usr/bin/touch", {"x"}, folder / "missing-folder"));
}

TEST(OpenDocument, NeedsTheGuiApplication)
{
    TempFolder folder;
    EXPECT_FALSE(OpenDocument(folder / "x.pdf"));
}

TEST(ScriptedDocuments, RecordsWhatWouldOpenAndRestoresThePreviousHandler)
{
    TempFolder folder;
    ScriptedDocuments outer;
    {
        ScriptedDocuments inner;
        EXPECT_TRUE(OpenDocument(folder / "Hilfe.pdf"));
        EXPECT_EQ(inner.Opened(), std::vector<std::filesystem::path>{folder / "Hilfe.pdf"});
    }
    EXPECT_TRUE(outer.Opened().empty());
    EXPECT_TRUE(OpenDocument(folder / "ItemNumbering.pdf"));
    EXPECT_EQ(outer.Opened(), std::vector<std::filesystem::path>{folder / "ItemNumbering.pdf"});
}

} // namespace
