/*
 * Drives the whole application object through start-up, project commands and shutdown against a
 * fresh copy of the built program folder. ScriptedDialogs answers each dialog from fields a test
 * sets beforehand and records what was asked, while platform::ScriptedMessages captures message
 * boxes and hands out queued answers. Each test constructs CPlavoraExeApp, calls InitInstance,
 * then routes commands, clicks menus or edits settings files. It then checks documents, windows
 * and the plug-in registry. After ExitInstance, functions of the loaded plug-ins no longer answer
 * through the registry.
 */
#include "app/ChildFrame.h"
#include "app/DocumentManager.h"
#include "app/MainFrame.h"
#include "app/PlavoraExeApp.h"
#include "app/tests/ProgramCopy.h"
#include "core/document/PlavoraExeDoc.h"
#include "core/host/FunctionRegistry.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/Process.h"
#include "widgets/shell/CommandIds.h"
#include "widgets/color/tests/QtTestApplication.h"
#include "widgets/shell/tests/MenuClicks.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::MessageAnswer;

// Answers every dialog as the test says and counts what was asked.
struct ScriptedDialogs : AppDialogs {
    // Counts each showing and returns the scripted choice; the tests use 10 to make a new project
    // and 12 to quit.
    int ShowStartScreen(const CEditionResources&) override
    {
        ++startScreens;
        return startScreenAnswer;
    }
    bool EditPriceSettings(CDiscountSettings&) override
    {
        ++priceSettings;
        // Always cancels, so the start-up paths that open the price settings can be counted
        // without changing any factors.
        return false;
    }
    bool EditAddresses(CProgramSettings&) override { return false; }
    bool EditDefaults(CProgramSettings&) override { return false; }
    void EditForms() override {}
    // Records the folder offered; an unset answer returns no path.
    std::optional<fs::path> AskOpenFileName(const fs::path& folder) override
    {
        openFolder = folder;
        return openAnswer;
    }
    // Records folder and suggested name so the test can check how both are derived.
    std::optional<fs::path> AskSaveFileName(const fs::path& folder, const std::string& suggested) override
    {
        saveFolder = folder;
        suggestedName = suggested;
        return saveAnswer;
    }
    // Writes P-1 even when it then reports cancel; projectInfoOk alone decides whether the new
    // project is kept.
    bool EditProjectInfo(CProjectData& project) override
    {
        project.ProjectNr = "P-1";
        return projectInfoOk;
    }
    bool ChoosePriceDisplay(int&, bool&) override { return false; }
    void ShowProjectParts(const UnitDataArray&, bool) override {}

    int startScreenAnswer = 0;
    int startScreens = 0;
    int priceSettings = 0;
    bool projectInfoOk = true;
    std::optional<fs::path> openAnswer;
    std::optional<fs::path> saveAnswer;
    fs::path openFolder;
    fs::path saveFolder;
    std::string suggestedName;
};

// A text line of the text-line plug-in (type 4) whose common part still waits for the plug-in to fill it.
std::string TextLineBlob(const std::string& text)
{
    // The private part the plug-in reads back: the int 1, then the text.
    CMemStream privateData;
    privateData.WriteInt(1);
    privateData.WriteString(text);
    CPositionData position;
    position.SetHeader(4, 1, 1);
    DescriptionLineArray lines(1);
    // A placeholder; after reopening, the test expects the first line to hold the private text
    // instead.
    lines[0].Text = "???";
    position.SetData(0, 2, 0, 0.0, 2, 0.0, 0, 0, nullptr, lines, nullptr, 0, "");
    CMemStream blob;
    // Header, common part and private data go into one blob, the form host function 1 takes below.
    position.WriteBlob(blob, &privateData);
    // Copies the bytes so they outlive the stream.
    return {reinterpret_cast<const char*>(blob.GetBuffer()), blob.GetLength()};
}

// An unreadable blob or one without lines gives an empty string, so the failure shows as a text
// mismatch.
std::string FirstLineOf(const CPlavoraExeDoc& document, std::size_t index)
{
    PositionCommon common;
    if (!CPositionData::ReadPositionBlob(document.ProjectData().GetPosition(index)->Data, nullptr, &common, nullptr,
                                         nullptr) ||
        common.Lines.empty())
        return {};
    return common.Lines[0].Text;
}

class PlavoraExeAppTest : public ::testing::Test {
protected:
    // Qt's test mode moves standard locations to test folders, keeping user settings untouched by
    // these runs.
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }

    // A copy of the built program folder, so that the test may change its settings and save projects.
    PlavoraExeAppTest()
    {
        folder = CopyProgramFolder();
        // Later tests edit this file and rely on it being present.
        EXPECT_TRUE(fs::exists(folder / "ProgData" / "Discounts.ini"));
    }

    fs::path folder;
    ScriptedDialogs dialogs;
    platform::ScriptedMessages messages;
};

TEST_F(PlavoraExeAppTest, StartsCreatesSavesReopensAndClosesAProject)
{
    dialogs.startScreenAnswer = 10;
    CPlavoraExeApp app(folder, "PlavoraExe", dialogs);
    ASSERT_TRUE(app.InitInstance());
    // On failure, prints every message that start-up showed.
    EXPECT_TRUE(messages.ShownTexts().empty()) << ::testing::PrintToString(messages.ShownTexts());
    EXPECT_EQ(dialogs.startScreens, 1);
    EXPECT_EQ(dialogs.priceSettings, 0);
    ASSERT_NE(app.MainFrame(), nullptr);
    EXPECT_TRUE(app.MainFrame()->isVisible());
    // Each special plug-in number must be set, showing that the program folder's plug-ins were
    // loaded.
    EXPECT_NE(app.PlugIns().CombinationPlugInNr, 0);
    EXPECT_NE(app.PlugIns().TitlePlugInNr, 0);
    EXPECT_NE(app.PlugIns().TextPlugInNr, 0);
    EXPECT_NE(app.PlugIns().FreePlugInNr, 0);
    EXPECT_FALSE(app.Pictures().VatPicture.isNull());

    // The start screen's answer 10 made a new project.
    DocumentManager& documents = *app.Documents();
    ASSERT_EQ(documents.Documents().size(), 1u);
    CPlavoraExeDoc* document = documents.ActiveDocument();
    ASSERT_NE(document, nullptr);
    // The first new project in a run is numbered 1.
    EXPECT_EQ(document->GetTitle(), "Projekt1");
    // P-1 comes from ScriptedDialogs::EditProjectInfo, proving the project info dialog ran during
    // creation.
    EXPECT_EQ(document->ProjectData().ProjectNr, "P-1");
    EXPECT_TRUE(documents.FrameOf(*document)->isMaximized());
    EXPECT_EQ(app.MainFrame()->windowTitle(), QStringLiteral("PLAVORA - [Projekt1]"));

    // A plug-in adds a position through host function 1.
    const std::string blob = TextLineBlob("Hallo Welt");
    // Calls host function 1 as a plug-in would, passing the blob's pointer and length; 0 is the
    // expected return.
    ASSERT_EQ(ExeRegistry().CallExeFunction(0, 0, 1, 0, 0, ToExeArg(blob.data()), static_cast<int>(blob.size())), 0);
    ASSERT_EQ(document->ProjectData().GetCount(), 1u);

    const fs::path saved = folder / "Projekte" / "Test.spr";
    // The answer has no extension; the expected path shows the save adds .spr.
    dialogs.saveAnswer = folder / "Projekte" / "Test";
    ASSERT_TRUE(app.RouteCommand(CommandId::FileSave));
    // The suggestion is the title plus .spr, offered in the Projekte folder.
    EXPECT_EQ(dialogs.suggestedName, "Projekt1.spr");
    EXPECT_EQ(dialogs.saveFolder, folder / "Projekte");
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetTitle(), "Test.spr");
    EXPECT_EQ(app.MainFrame()->windowTitle(), QStringLiteral("PLAVORA - [Test.spr]"));
    ASSERT_FALSE(app.RecentFiles().Files().empty());
    // The saved path goes to the front of the recent-file list.
    EXPECT_EQ(app.RecentFiles().Files().front(), saved);

    ASSERT_TRUE(app.RouteCommand(CommandId::FileClose));
    EXPECT_TRUE(documents.Documents().empty());
    EXPECT_TRUE(app.MainFrame()->MdiArea().subWindowList().empty());
    EXPECT_EQ(app.MainFrame()->windowTitle(), QStringLiteral("PLAVORA"));

    // Reopening has the text-line plug-in rebuild the position from its own data.
    dialogs.openAnswer = saved;
    ASSERT_TRUE(app.RouteCommand(CommandId::FileOpen));
    EXPECT_EQ(dialogs.openFolder, folder / "Projekte");
    // Opening a project also makes its folder the current directory.
    EXPECT_EQ(fs::current_path(), folder / "Projekte");
    document = documents.ActiveDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->ProjectData().ProjectNr, "P-1");
    ASSERT_EQ(document->ProjectData().GetCount(), 1u);
    EXPECT_EQ(FirstLineOf(*document, 0), "Hallo Welt");

    // Closing a modified project asks first; No closes without saving.
    document->SetModifiedFlag();
    // Clearing first means Shown holds only the close prompt.
    messages.Clear();
    messages.QueueAnswer(MessageAnswer::No);
    ASSERT_TRUE(documents.CloseDocument(*document));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "\xC4nderungen in " + saved.string() + " speichern?");
    EXPECT_TRUE(documents.Documents().empty());

    app.ExitInstance();
    EXPECT_EQ(app.MainFrame(), nullptr);
    // Once the plug-ins are unloaded, the text-line plug-in's function 3 returns -1.
    EXPECT_EQ(ExeRegistry().CallExeFunction(4, 1, 3, 0, 0, 0, 0), -1);
}

// Quitting at the start screen fails InitInstance yet leaves the plug-ins loaded until
// ExitInstance; main calls ExitInstance even after a failed start.
TEST_F(PlavoraExeAppTest, StartScreenQuitEndsStartUpAndUnloadsThePlugIns)
{
    dialogs.startScreenAnswer = 12;
    CPlavoraExeApp app(folder, "PlavoraExe", dialogs);
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(app.Documents()->Documents().empty());
    EXPECT_NE(ExeRegistry().CallExeFunction(4, 1, 3, 0, 0, 0, 0), -1);
    app.ExitInstance();
    EXPECT_TRUE(app.PlugIns().PlugIns().empty());
    EXPECT_EQ(ExeRegistry().CallExeFunction(4, 1, 3, 0, 0, 0, 0), -1);
}

TEST_F(PlavoraExeAppTest, MissingEditionLibraryEndsStartUpWithMessage4025)
{
    // The stem Renamed makes the app look for Renamed.so in the folder; without it start-up fails
    // before the start screen or main window.
    CPlavoraExeApp app(folder, "Renamed", dialogs);
    EXPECT_FALSE(app.InitInstance());
    ASSERT_EQ(messages.Shown().size(), 1u);
    // rfind with position 0 tests only that the message starts with this text.
    EXPECT_EQ(messages.Shown()[0].text.rfind("Fehler: Die Datei '" + (folder / "Renamed.so").string(), 0), 0u);
    EXPECT_EQ(dialogs.startScreens, 0);
    EXPECT_EQ(app.MainFrame(), nullptr);
}

// A guide that the desktop cannot open, as without a PDF viewer, is named in a message.
TEST_F(PlavoraExeAppTest, HelpMenuOpensTheGuideOfTheProgramFolder)
{
    // The guide is looked for in the program folder, so it is copied into the copy.
    fs::copy_file(fs::path(PLAVORA_PROGRAM_DIR) / "Hilfe.pdf", folder / "Hilfe.pdf");
    CPlavoraExeApp app(folder, "PlavoraExe", dialogs);
    ASSERT_TRUE(app.InitInstance());
    const std::vector<std::string> cannotOpen{"Die Datei '" + (folder / "Hilfe.pdf").string() +
                                              "' konnte nicht ge\xF6" "ffnet werden.\nZum \xD6"
                                              "ffnen wird ein PDF-Betrachter ben\xF6tigt."};
    // With a desktop that opens the file no message appears; with one that refuses, the
    // cannot-open text does.
    for (const bool opens : {true, false}) {
        messages.Clear();
        // Scoped to each pass, so the opened list holds only this click's file.
        const platform::ScriptedDocuments documents(opens);
        ClickMenuEntry(*app.MainFrame()->menuBar(), QStringLiteral("&?"), QStringLiteral("&Hilfe..."));
        EXPECT_EQ(documents.Opened(), std::vector<fs::path>{folder / "Hilfe.pdf"});
        EXPECT_EQ(messages.ShownTexts(), opens ? std::vector<std::string>{} : cannotOpen);
    }
}

TEST_F(PlavoraExeAppTest, VatOfZeroAsksForTheVatAndOpensThePriceSettings)
{
    platform::IniFile discounts(folder / "ProgData" / "Discounts.ini");
    // A VAT of zero triggers the prompt and the price settings dialog during start-up.
    discounts.WriteString("GENERAL", "Tax", "0.000000");
    ASSERT_TRUE(discounts.Save());
    CPlavoraExeApp app(folder, "PlavoraExe", dialogs);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(messages.ShownTexts(), std::vector<std::string>{"Please enter the VAT"});
    EXPECT_EQ(dialogs.priceSettings, 1);
}

TEST_F(PlavoraExeAppTest, DiscountGroupsOfThePlugInsThatTheSettingsLackAreAddedAndReported)
{
    platform::IniFile discounts(folder / "ProgData" / "Discounts.ini");
    // A count of zero leaves the settings empty, so every group the plug-ins report counts as new.
    discounts.WriteString("GENERAL", "NrOfDiscounts", "0");
    ASSERT_TRUE(discounts.Save());
    CPlavoraExeApp app(folder, "PlavoraExe", dialogs);
    ASSERT_TRUE(app.InitInstance());
    // The demo catalogue's groups come first: the combination plug-in is loaded first.
    EXPECT_EQ(messages.ShownTexts(), std::vector<std::string>{
                                "In den geladenen Modulen wurden neue Rabattgruppen gefunden. Bitte im nachfolgenden "
                                "Dialog die Kalkulationsfaktoren einstellen!\n\nOrvex 10\nOrvex 11\nOrvex 12\n"
                                "Orvex 20\nOrvex 30\nOrvex 40\nFreiePosition 0"});
    EXPECT_EQ(dialogs.priceSettings, 1);
    DiscountEntry entry;
    // Added entries take the default factors.
    EXPECT_EQ(app.Discounts().FindDiscountEntry("0", "FreiePosition", entry), 1);
    EXPECT_DOUBLE_EQ(entry.VK1, app.Discounts().DefaultEntry.VK1);
    EXPECT_EQ(app.Discounts().FindDiscountEntry("20", "Orvex", entry), 1);
    EXPECT_DOUBLE_EQ(entry.EK, app.Discounts().DefaultEntry.EK);
}

TEST_F(PlavoraExeAppTest, CancelledNewProjectLeavesNoWindow)
{
    dialogs.startScreenAnswer = 10;
    dialogs.projectInfoOk = false;
    CPlavoraExeApp app(folder, "PlavoraExe", dialogs);
    ASSERT_TRUE(app.InitInstance());
    // Cancelling the project info dialog leaves neither a document nor a subwindow behind.
    EXPECT_TRUE(app.Documents()->Documents().empty());
    EXPECT_TRUE(app.MainFrame()->MdiArea().subWindowList().empty());

    // Only a project that was made uses up its number.
    dialogs.projectInfoOk = true;
    CPlavoraExeDoc* made = app.Documents()->OnFileNew();
    ASSERT_NE(made, nullptr);
    // The cancelled attempt did not consume number 1.
    EXPECT_EQ(made->GetTitle(), "Projekt1");
}

TEST_F(PlavoraExeAppTest, EveryProjectWindowOpensMaximized)
{
    CPlavoraExeApp app(folder, "PlavoraExe", dialogs);
    ASSERT_TRUE(app.InitInstance());
    CPlavoraExeDoc* first = app.Documents()->OnFileNew();
    ASSERT_NE(first, nullptr);
    // Restoring the first window must not make the next one open restored.
    app.Documents()->FrameOf(*first)->showNormal();
    CPlavoraExeDoc* second = app.Documents()->OnFileNew();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetTitle(), "Projekt2");
    EXPECT_TRUE(app.Documents()->FrameOf(*second)->isMaximized());
    EXPECT_EQ(app.Documents()->ActiveDocument(), second);
}

TEST_F(PlavoraExeAppTest, WindowSizeSettingGivesTheMainWindowItsSize)
{
    platform::IniFile base(folder / "ProgData" / "Base.ini");
    // Setting 3 gives a normal, not maximized, window of 800 by 600.
    base.WriteString("GENERAL", "WindowSize", "3");
    ASSERT_TRUE(base.Save());
    CPlavoraExeApp app(folder, "PlavoraExe", dialogs);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_FALSE(app.MainFrame()->isMaximized());
    EXPECT_EQ(app.MainFrame()->size(), QSize(800, 600));
}

TEST_F(PlavoraExeAppTest, ToolBarShowsAPictureForEveryButtonAndAllOfItFits)
{
    CPlavoraExeApp app(folder, "PlavoraExe", dialogs);
    ASSERT_TRUE(app.InitInstance());
    CMainFrame& frame = *app.MainFrame();
    frame.showNormal();
    frame.resize(1024, 666);
    auto* toolBar = frame.findChild<QToolBar*>(QStringLiteral("toolBar128"));
    ASSERT_NE(toolBar, nullptr);
    // Forcing both layouts places the buttons now, so the visibility check below does not depend
    // on pending events.
    frame.layout()->activate();
    toolBar->layout()->activate();
    // 0 marks where a separator must stand.
    const std::vector<int> buttons{CommandId::FileNew, CommandId::FileOpen, CommandId::FileSave, 0,
                                   CommandId::AddTitle, CommandId::AddCombination, CommandId::AddTitleSum, 0,
                                   CommandId::AcknowledgeChangesButton, 0, CommandId::EditCut, CommandId::EditCopy,
                                   CommandId::EditPaste, 0, CommandId::FilePrintPreview, CommandId::FilePrint, 0,
                                   CommandId::ProjectInfoButton, CommandId::ProjectPartsButton, 0,
                                   CommandId::AppAbout};
    const QList<QAction*> actions = toolBar->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(buttons.size()));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QAction* action = actions[static_cast<qsizetype>(i)];
        if (buttons[i] == 0) {
            EXPECT_TRUE(action->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(action, frame.Action(buttons[i])) << i;
        // The icon must render at the full 16 by 15 size.
        EXPECT_EQ(action->icon().pixmap(QSize(16, 15)).size(), QSize(16, 15)) << buttons[i];
        EXPECT_FALSE(action->toolTip().isEmpty()) << buttons[i];
        EXPECT_FALSE(action->statusTip().isEmpty()) << buttons[i];
        const auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        ASSERT_NE(button, nullptr) << buttons[i];
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly) << buttons[i];
        EXPECT_TRUE(button->isVisible()) << buttons[i];
    }
    EXPECT_EQ(frame.Action(CommandId::ProjectInfoButton)->toolTip(), QStringLiteral("Projektdaten"));
}

TEST_F(PlavoraExeAppTest, StatusBarShowsBereitAgainAfterACommandPrompt)
{
    CPlavoraExeApp app(folder, "PlavoraExe", dialogs);
    ASSERT_TRUE(app.InitInstance());
    CMainFrame& frame = *app.MainFrame();
    frame.show();
    const auto* idle = frame.statusBar()->findChild<QLabel*>(QStringLiteral("IdleMessage"));
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->text(), QStringLiteral("Bereit"));
    EXPECT_TRUE(idle->isVisible());
    // Pointing at a tool-bar button shows its prompt; leaving it clears the prompt.
    QAction* print = frame.Action(CommandId::FilePrint);
    // Simulates pointing at the button by posting its status tip to the frame.
    print->showStatusText(&frame);
    EXPECT_EQ(frame.statusBar()->currentMessage(), QStringLiteral("Drucken"));
    EXPECT_FALSE(idle->isVisible());
    // An empty status tip is what leaving a button sends.
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(&frame, &leave);
    EXPECT_TRUE(frame.statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(idle->isVisible());
}

TEST_F(PlavoraExeAppTest, DocumentCommandsAreDisabledWithoutAProject)
{
    CPlavoraExeApp app(folder, "PlavoraExe", dialogs);
    ASSERT_TRUE(app.InitInstance());
    CMainFrame& frame = *app.MainFrame();
    EXPECT_TRUE(frame.Action(CommandId::FileNew)->isEnabled());
    EXPECT_FALSE(frame.Action(CommandId::FileSave)->isEnabled());
    EXPECT_FALSE(frame.Action(CommandId::ProjectInfoButton)->isEnabled());
    ASSERT_TRUE(app.RouteCommand(CommandId::FileNew));
    // Refreshes the enabled states explicitly before checking them, instead of waiting for the
    // event loop.
    frame.UpdateCommandStates();
    EXPECT_TRUE(frame.Action(CommandId::FileSave)->isEnabled());
    EXPECT_TRUE(frame.Action(CommandId::ProjectInfoButton)->isEnabled());
    EXPECT_FALSE(frame.Action(CommandId::EditPaste)->isEnabled());
}

} // namespace
