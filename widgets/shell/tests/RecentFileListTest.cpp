/*
 * Checks the order, the length limit and the storage of the recent file list against real
 * QSettings, reloading into a second instance to see what was stored.
 */
#include "widgets/shell/RecentFileList.h"

#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class RecentFileListTest : public ::testing::Test {
protected:
    // Switches QStandardPaths to test mode once for the whole suite, before any test creates
    // settings.
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    // Clears this organization's and application's settings before each test, so no entries are
    // left over from earlier tests or runs.
    RecentFileListTest() { QSettings(Organization, Application).clear(); }

    static constexpr const char* Organization = "Plavora tests";
    static constexpr const char* Application = "RecentFileListTest";
};

TEST_F(RecentFileListTest, KeepsTheFourNewestFilesFirstAndStoresThem)
{
    RecentFileList list(Organization, Application);
    // Trace: after a, b, c, d and e the list is e, d, c, b, because a falls off at five. Adding c
    // again then moves it to the front, giving c, e, d, b.
    for (const char* name : {"/p/a.spr", "/p/b.spr", "/p/c.spr", "/p/d.spr", "/p/e.spr", "/p/c.spr"})
        list.Add(name);
    const std::vector<fs::path> expected = {"/p/c.spr", "/p/e.spr", "/p/d.spr", "/p/b.spr"};
    EXPECT_EQ(list.Files(), expected);

    // A fresh instance that reads back the same list shows that Add stored every change.
    RecentFileList reloaded(Organization, Application);
    reloaded.Load();
    EXPECT_EQ(reloaded.Files(), expected);
}

TEST_F(RecentFileListTest, RemovedEntryIsGoneAfterReloading)
{
    RecentFileList list(Organization, Application);
    list.Add("/p/a.spr");
    list.Add("/p/b.spr");
    // Index 0 is b, the newest entry.
    list.Remove(0);
    // Out of range, so it is ignored and nothing is saved.
    list.Remove(7);
    RecentFileList reloaded(Organization, Application);
    reloaded.Load();
    EXPECT_EQ(reloaded.Files(), std::vector<fs::path>{"/p/a.spr"});
}

} // namespace
