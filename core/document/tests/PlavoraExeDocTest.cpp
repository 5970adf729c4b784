/*
 * Tests of the document class against the scripted test host: creating, opening and saving,
 * project information, price display switching, the VAT button and the parts list. A rebuild
 * function is registered for one plug-in type and number. It records each call together with the
 * host's loading document and answers cancelled, so rebuilding keeps the positions as written.
 * Messages are captured by ScriptedMessages, and each test gets an emptied folder named after it.
 */
#include "core/document/PlavoraExeDoc.h"
#include "core/document/tests/DocumentTestHost.h"
#include "core/position/PositionData.h"
#include "core/projectfile/ProjectFile.h"
#include "core/stream/MemStream.h"
#include "core/stream/tests/SharedCopy.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int TestPlugInTyp = 3;
constexpr int TestPlugInNr = 1;

// Serializes a position of the registered plug-in type and number with one description line, then
// copies the bytes into shared bytes for AppendPosition; most tests keep the default amount and
// flags.
CSharedBytes PositionBlob(const std::string& text, double amount = 1.0, int flags = 0x01)
{
    CPositionData position;
    position.SetHeader(TestPlugInTyp, TestPlugInNr, 1);
    DescriptionLineArray lines(1);
    lines[0].Text = text;
    position.SetData(flags, 1, 0, 1.5, 2, amount, 0, 1, nullptr, lines, nullptr, 0, "");
    CMemStream stream;
    position.WriteBlob(stream, nullptr);
    return SharedCopy(stream);
}

// What the test plug-in's rebuild function saw of the host while it ran.
struct RebuildCall {
    int index = 0;
    CPlavoraExeDoc* loadingDocument = nullptr;
};
// Reached through a global because the rebuild function is a plain function pointer with no user
// argument; the fixture's constructor sets it and its destructor clears it.
TestDocumentHost* g_host = nullptr;
std::vector<RebuildCall> g_rebuilds;

int RecordRebuild(ExeArg a1, ExeArg, ExeArg, ExeArg)
{
    // The first argument is recorded as the position's index: 0 for the first call and 1 for the
    // second. Reading the loading document at call time shows whether the document was set as
    // loading during the rebuild.
    g_rebuilds.push_back({ExeArgInt(a1), g_host->loading});
    return ExeResult::Cancelled; // keeps the stored bytes
}

class PlavoraExeDocTest : public ::testing::Test {
protected:
    PlavoraExeDocTest()
    {
        g_host = &host;
        g_rebuilds.clear();
        // Registered on this fixture's host registry, which the documents under test use.
        host.registry.RegisterExeFunction(TestPlugInTyp, TestPlugInNr, PlugInFunction::RefreshPosition, RecordRebuild);
        // A new or opened document is expected to take this mode; the open test starts from 9 to
        // see it replaced.
        host.settings.StandardPriceMode = 4;
        folder = fs::path(PLAVORA_TEST_BINARY_DIR) / "document-files" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Removing first leaves no file from an earlier run of the same test.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~PlavoraExeDocTest() override { g_host = nullptr; }

    // A project file of two positions written by the file writer.
    fs::path WriteSampleFile()
    {
        CProjectData project;
        project.ProjectNr = "4711";
        project.AppendPosition(PositionBlob("Steckdose"));
        project.AppendPosition(PositionBlob("Schalter"));
        CMemStream stream;
        // Written through the real file writer, so the open tests read the same format that saving
        // produces.
        WriteProjectFile(project, stream);
        const fs::path path = folder / "Sample.spr";
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that
        // returns a value; a failed write is reported and the path is returned anyway.
        EXPECT_TRUE(platform::WriteFileAtomic(
            path, std::string_view(reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength())));
        return path;
    }

    TestDocumentHost host;
    platform::ScriptedMessages messages;
    fs::path folder;
};

TEST_F(PlavoraExeDocTest, NewProjectHasOneRuleForEveryLevelAndTheStandardPriceMode)
{
    CPlavoraExeDoc document(host);
    ASSERT_TRUE(document.OnNewDocument());
    // A new project shows the project information dialog exactly once.
    EXPECT_EQ(host.dialogs.projectInfoShown, 1);
    // A new document starts out modified.
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetPriceDisplayMode(), 4);
    // The numbering scheme of a new project holds exactly one rule.
    const auto& rules = document.ProjectData().NumberingScheme.Rules;
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules.at(0).Format, "#");
    EXPECT_EQ(rules.at(0).Start, 1);
    EXPECT_EQ(rules.at(0).Step, 1);
    EXPECT_EQ(rules.at(0).Separator, ".");
}

TEST_F(PlavoraExeDocTest, NewProjectWhoseDialogIsCancelledIsRefused)
{
    host.dialogs.projectInfoOk = false;
    CPlavoraExeDoc document(host);
    EXPECT_FALSE(document.OnNewDocument());
}

TEST_F(PlavoraExeDocTest, OpenReadsRenumbersAndRebuildsEveryPositionWhileLoading)
{
    const fs::path path = WriteSampleFile();
    CPlavoraExeDoc document(host);
    // Set to 9 before opening, so that the expected 4 shows that opening replaces the mode with
    // the standard one.
    document.SetPriceDisplayMode(9);
    ASSERT_TRUE(document.OnOpenDocument(path));
    EXPECT_TRUE(messages.Shown().empty());
    // A freshly opened project is not modified, even though rebuilding and renumbering ran.
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetPriceDisplayMode(), 4);
    EXPECT_EQ(document.ProjectData().ProjectNr, "4711");
    ASSERT_EQ(document.ProjectData().GetCount(), 2u);
    // NumberText is filled in while opening: "1" for the first position and "2" for the second.
    EXPECT_EQ(document.ProjectData().GetPosition(0)->NumberText, "1");
    EXPECT_EQ(document.ProjectData().GetPosition(1)->NumberText, "2");
    ASSERT_EQ(g_rebuilds.size(), 2u);
    EXPECT_EQ(g_rebuilds[0].index, 0);
    EXPECT_EQ(g_rebuilds[1].index, 1);
    EXPECT_EQ(g_rebuilds[0].loadingDocument, &document);
    EXPECT_EQ(g_rebuilds[1].loadingDocument, &document);
    // Once opening is done, the host's loading document is set back to none.
    EXPECT_EQ(host.loading, nullptr);
}

TEST_F(PlavoraExeDocTest, OpenOfAMissingFileIsReported)
{
    CPlavoraExeDoc document(host);
    EXPECT_FALSE(document.OnOpenDocument(folder / "missing.spr"));
    ASSERT_EQ(messages.Shown().size(), 1u);
    // Exactly one message is shown: the generic open error.
    EXPECT_EQ(messages.Shown()[0].text, "Fehler beim \xD6" "ffnen des Dokuments.");
}

TEST_F(PlavoraExeDocTest, OpenOfARefusedFileShowsOnlyTheReadersMessage)
{
    const fs::path path = folder / "other.spr";
    ASSERT_TRUE(platform::WriteFileAtomic(path, "not a project file at all"));
    CPlavoraExeDoc document(host);
    EXPECT_FALSE(document.OnOpenDocument(path));
    ASSERT_EQ(messages.Shown().size(), 1u);
    // Only the reader's message appears; the document adds no open error of its own, rebuilds no
    // position and leaves no loading document set.
    EXPECT_EQ(messages.Shown()[0].text, "Fehler: Datei ist keine Projektdatei!");
    EXPECT_TRUE(g_rebuilds.empty());
    EXPECT_EQ(host.loading, nullptr);
}

TEST_F(PlavoraExeDocTest, SaveWritesTheProjectFileAndClearsTheModifiedFlag)
{
    CPlavoraExeDoc document(host);
    ASSERT_TRUE(document.OnNewDocument());
    // Appended straight to the project data, bypassing the document's commands.
    document.ProjectData().AppendPosition(PositionBlob("Leuchte"));
    const fs::path path = folder / "Saved.spr";
    ASSERT_TRUE(document.OnSaveDocument(path));
    EXPECT_FALSE(document.IsModified());

    // The expected bytes come from writing the same project data again, so the saved file must
    // equal the writer's output byte for byte.
    CMemStream expected;
    WriteProjectFile(document.ProjectData(), expected);
    EXPECT_EQ(platform::ReadWholeFile(path),
              std::string(reinterpret_cast<const char*>(expected.GetBuffer()), expected.GetLength()));

    CPlavoraExeDoc reopened(host);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    // The project number set by the dialog in OnNewDocument survives the round trip.
    EXPECT_EQ(reopened.ProjectData().ProjectNr, "from the dialog");
    ASSERT_EQ(reopened.ProjectData().GetCount(), 1u);
    // The position bytes are compared only by their size.
    EXPECT_EQ(reopened.ProjectData().GetPosition(0)->Data.GetSize(),
              document.ProjectData().GetPosition(0)->Data.GetSize());
}

TEST_F(PlavoraExeDocTest, FailedSaveIsReportedAndKeepsTheModifiedFlag)
{
    CPlavoraExeDoc document(host);
    ASSERT_TRUE(document.OnNewDocument());
    // The path lies inside a folder that does not exist, so the write fails.
    EXPECT_FALSE(document.OnSaveDocument(folder / "no such folder" / "x.spr"));
    EXPECT_TRUE(document.IsModified());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Fehler beim Speichern des Dokuments.");
}

TEST_F(PlavoraExeDocTest, ProjectInfoMarksModifiedOnOkAndRefreshesAlways)
{
    CPlavoraExeDoc document(host);
    CountingView view;
    document.AddView(&view);

    host.dialogs.projectInfoOk = false;
    // A cancelled dialog still rebuilds the view once but leaves the document unmodified.
    document.OnProjectInfo();
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(view.rebuilt, 1);

    host.dialogs.projectInfoOk = true;
    document.OnProjectInfo();
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(view.rebuilt, 2);
    document.RemoveView(&view);
}

TEST_F(PlavoraExeDocTest, SimplePriceSwitchStepsWithoutDialog)
{
    // With this setting the price button steps to the next mode without showing a dialog.
    host.settings.SimplePriceModeSwitch = 1;
    CPlavoraExeDoc document(host);
    CountingView view;
    document.AddView(&view);
    document.SetPriceDisplayMode(10);
    std::vector<int> modes;
    for (int press = 0; press < 4; ++press) {
        document.OnPriceDisplayMode();
        modes.push_back(document.GetPriceDisplayMode());
    }
    // 10, 12, 9, 0, 2 are the same steps NextSimpleMode is tested for. The view is rebuilt on each
    // press, and changing the mode does not mark the document modified.
    EXPECT_EQ(modes, (std::vector<int>{12, 9, 0, 2}));
    EXPECT_FALSE(host.dialogs.shownWithVat.has_value());
    EXPECT_EQ(view.rebuilt, 4);
    EXPECT_FALSE(document.IsModified());
    document.RemoveView(&view);
}

TEST_F(PlavoraExeDocTest, PriceDialogSetsTheModeOrCancelChangesNothing)
{
    CPlavoraExeDoc document(host);
    CountingView view;
    document.AddView(&view);
    document.SetPriceDisplayMode(10);

    // priceChoice is unset, so the dialog cancels; it was still offered VAT as on, coming from
    // mode 10.
    document.OnPriceDisplayMode(); // cancelled
    EXPECT_EQ(host.dialogs.shownWithVat, true);
    EXPECT_EQ(document.GetPriceDisplayMode(), 10);
    EXPECT_EQ(view.rebuilt, 0);

    // Answer 1 with VAT gives mode 9, and answer 0 gives 0 even with VAT, matching FromDialog.
    host.dialogs.priceChoice = std::pair{1, true};
    document.OnPriceDisplayMode();
    EXPECT_EQ(document.GetPriceDisplayMode(), 9);
    host.dialogs.priceChoice = std::pair{0, true};
    document.OnPriceDisplayMode();
    EXPECT_EQ(document.GetPriceDisplayMode(), 0);
    EXPECT_EQ(host.dialogs.shownWithVat, true);
    // Only the two accepted answers rebuilt the view.
    EXPECT_EQ(view.rebuilt, 2);
    document.RemoveView(&view);
}

TEST_F(PlavoraExeDocTest, VatButtonTogglesOnlyWhilePricesAreShown)
{
    CPlavoraExeDoc document(host);
    CountingView view;
    document.AddView(&view);
    // Each pair is a mode before and after the button: 0 and 8 stay as they are, 4 and 12 swap,
    // and 1 becomes 9.
    const std::pair<int, int> cases[] = {{0, 0}, {8, 8}, {4, 12}, {12, 4}, {1, 9}};
    int refreshes = 0;
    for (auto [mode, expected] : cases) {
        document.SetPriceDisplayMode(mode);
        document.OnToggleVat();
        EXPECT_EQ(document.GetPriceDisplayMode(), expected) << mode;
        // The view must be rebuilt exactly once for each mode that changed, which is three of the
        // five cases.
        refreshes += mode != expected ? 1 : 0;
    }
    EXPECT_EQ(view.rebuilt, refreshes);
    document.RemoveView(&view);
}

TEST_F(PlavoraExeDocTest, PartsListWithAnUnreadablePositionReportsAnInternalError)
{
    CPlavoraExeDoc document(host);
    CSharedBytes damaged;
    // A four-byte blob that the position reader cannot read.
    damaged.CopyFrom("\x02\0\0\0", 4);
    document.ProjectData().AppendPosition(damaged);
    document.OnShowProjectParts();
    // The parts dialog is not shown when collecting fails. One internal-error message is shown
    // instead, and only its fixed prefix is checked.
    EXPECT_EQ(host.dialogs.partsShown, 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text.rfind("Programmfehler: Datei:PlavoraExeDoc, Zeile:", 0), 0u);
}

} // namespace
