/*
 * Tests StartProcess and OpenDocument against real programs. StartProcess runs a program directly
 * with its arguments in a working folder, which is checked through the files touch creates.
 * OpenDocument runs whichever xdg-open the search path finds, so the tests write a shell script of
 * that name into a temporary folder and narrow PATH to it. The result is then judged by how that
 * script ends. ScriptedDocuments takes the launcher's place and records the paths instead.
 */
#include "platform/Process.h"

#include "platform/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

using namespace platform;

namespace {

// The started program may still be running when StartProcess returns, so this polls every 20 ms
// until the file exists or the limit passes.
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
    // A shell would run touch injected after the semicolon; passed as a single argument, the name
    // makes touch create one file with that whole name.
    ASSERT_TRUE(StartProcess("/usr/bin/touch", {name}, folder.Path()));
    EXPECT_TRUE(AppearsWithin(folder / name, std::chrono::seconds(10)));
    EXPECT_FALSE(std::filesystem::exists(folder / "injected"));
}

TEST(StartProcess, ArgumentsAreWindows1252)
{
    TempFolder folder;
    ASSERT_TRUE(StartProcess("/usr/bin/touch", {"Gr\xF6\xDF" "e"}, folder.Path()));
    // The argument is passed in single-byte form and the file is looked for under a different byte
    // spelling, so StartProcess converts arguments before handing them on.
    EXPECT_TRUE(AppearsWithin(folder / "Gr\xC3\xB6\xC3\x9F" "e", std::chrono::seconds(10)));
}

TEST(StartProcess, ReportsAProgramThatCannotStart)
{
    TempFolder folder;
    EXPECT_FALSE(StartProcess(folder / "missing-program", {}, folder.Path()));
    // A missing program and a missing working folder each give false.
    EXPECT_FALSE(StartProcess("/usr/bin/touch", {"x"}, folder / "missing-folder"));
}

// The program search path of this process, only the given folder while it lives.
class SearchPathOnly {
public:
    // Whether PATH was set at all is remembered, so the destructor can unset it rather than set it
    // empty.
    explicit SearchPathOnly(const std::filesystem::path& folder)
    {
        if (const char* path = std::getenv("PATH"))
            m_previous = path;
        ::setenv("PATH", folder.c_str(), 1);
    }
    ~SearchPathOnly()
    {
        if (m_previous)
            ::setenv("PATH", m_previous->c_str(), 1);
        else
            ::unsetenv("PATH");
    }
    SearchPathOnly(const SearchPathOnly&) = delete;
    SearchPathOnly& operator=(const SearchPathOnly&) = delete;

private:
    std::optional<std::string> m_previous;
};

// An xdg-open in the folder that writes the document it was given beside itself and then runs the rest.
void WriteLauncher(const TempFolder& folder, const std::string& then)
{
    const std::filesystem::path launcher = folder / "xdg-open";
    // $0 is the script's own path, so the argument lands in xdg-open.document beside it; printf
    // '%s' writes it exactly, without a newline.
    WriteTestFile(launcher, "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.document\"\n" + then + "\n");
    // Without the execute bit, the path search would not run the script.
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
}

TEST(OpenDocument, TheDesktopsLauncherTellsWhetherTheDocumentOpened)
{
    const struct {
        const char* then;
        bool opened;
    } cases[] = {
        {"exit 0", true},
        {"exit 2", false}, // no such file
        {"exit 3", false}, // no program for the document
        {"exit 4", false}, // the program failed
        {"kill -9 $$", false},
    };
    // An exit of 0 counts as opened, while other exits and a kill by signal do not; in every case
    // the recorded document shows the path arrived unchanged.
    for (const auto& c : cases) {
        TempFolder bin;
        WriteLauncher(bin, c.then);
        // Declared after bin, so PATH is restored before the folder is removed.
        const SearchPathOnly path(bin.Path());
        EXPECT_EQ(c.opened, OpenDocument("/opt/Gr\xC3\xB6\xC3\x9F" "e Hilfe.pdf")) << c.then;
        EXPECT_EQ("/opt/Gr\xC3\xB6\xC3\x9F" "e Hilfe.pdf", ReadTestFile(bin / "xdg-open.document")) << c.then;
    }
}

TEST(OpenDocument, FailsWithoutTheDesktopsLauncher)
{
    TempFolder bin;
    const SearchPathOnly path(bin.Path());
    EXPECT_FALSE(OpenDocument("/opt/Hilfe.pdf"));
}

// A launcher that runs the viewer itself ends only with it.
TEST(OpenDocument, ALauncherStillRunningAfterAShortWaitHasOpenedTheDocument)
{
    TempFolder bin;
    // exec replaces the shell with a ten-second sleep, so the launcher outlives the call, and
    // OpenDocument must still return true within five seconds.
    WriteLauncher(bin, "exec /bin/sleep 10 >/dev/null 2>&1");
    const SearchPathOnly path(bin.Path());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(OpenDocument("/opt/Hilfe.pdf"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(ScriptedDocuments, RecordsWhatWouldOpenAndRestoresThePreviousHandler)
{
    TempFolder folder;
    ScriptedDocuments outer;
    {
        // Built with false, this makes the call report failure yet still record the path.
        ScriptedDocuments inner(false);
        EXPECT_FALSE(OpenDocument(folder / "Hilfe.pdf"));
        EXPECT_EQ(inner.Opened(), std::vector<std::filesystem::path>{folder / "Hilfe.pdf"});
    }
    // While inner was installed, nothing reached outer.
    EXPECT_TRUE(outer.Opened().empty());
    EXPECT_TRUE(OpenDocument(folder / "ItemNumbering.pdf"));
    EXPECT_EQ(outer.Opened(), std::vector<std::filesystem::path>{folder / "ItemNumbering.pdf"});
}

} // namespace
