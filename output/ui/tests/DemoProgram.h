/*
 * Runs the real application on a temporary copy of the program folder. StartApp builds and
 * initialises the app with dialogs that skip the start screen. NewProject creates a project
 * through the FileNew command by answering its info dialog, then appends two titles with positions
 * and a text line and renumbers them. Helpers answer the next file dialog and build free positions
 * with description lines. The copied folder is removed when the fixture is destroyed.
 */
#pragma once

// The running main program on a copy of the built program folder with the demo forms, for the tests that drive
// printing and the exports through the program's commands.

#include "app/DocumentManager.h"
#include "app/PlavoraExeApp.h"
#include "app/StandardDialogs.h"
#include "app/dialogs/tests/DialogTestSupport.h"
#include "app/tests/ProgramCopy.h"
#include "core/document/PlavoraExeDoc.h"
#include "core/printdata/tests/TestPositions.h"
#include "platform/Messages.h"
#include "widgets/shell/CommandIds.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <filesystem>
#include <memory>

namespace demoprogram {

namespace fs = std::filesystem;
using namespace testpositions;

struct DialogsWithoutStartScreen : StandardDialogs {
    // Answers the start screen at once with 0 instead of showing it, so no test blocks on a modal
    // window during InitInstance.
    int ShowStartScreen(const CEditionResources&) override { return 0; }
};

// Answers the next file dialog with the path.
inline void SaveAsNextFile(const fs::path& path)
{
    OnNextModalDialog([path](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        // A dialog that is not a file dialog fails the test here, and the handler stops before
        // touching it.
        ASSERT_NE(files, nullptr);
        files->selectFile(QString::fromStdString(path.string()));
        QMetaObject::invokeMethod(files, "accept");
    });
}

inline Position FreeWithLines(double price, double amount, DescriptionLineArray lines, int amountDecimals = 0)
{
    // The decimals default to 0; the cable position passes 1, so its amount 1.5 is exported as 1.5
    // rather than rounded.
    Position p = FreePosition(price, amount);
    p.Lines = std::move(lines);
    p.AmountDecimals = amountDecimals;
    return p;
}

// The demo program folder with the demo forms, and a project of two rooms made through the program's commands.
class DemoProgramTest : public ::testing::Test {
protected:
    DemoProgramTest()
    {
        // Test mode points QStandardPaths at test locations, so the app's settings and data stay
        // out of the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        folder = CopyProgramFolder();
    }
    ~DemoProgramTest() override { fs::remove_all(folder); }

    std::unique_ptr<CPlavoraExeApp> StartApp()
    {
        auto app = std::make_unique<CPlavoraExeApp>(folder, "PlavoraExe", dialogs);
        // The dialogs are linked to the app after it is built and before InitInstance runs, which
        // may already use them.
        dialogs.SetApplication(*app);
        EXPECT_TRUE(app->InitInstance());
        return app;
    }

    CPlavoraExeDoc& NewProject(CPlavoraExeApp& app)
    {
        // Queued before FileNew, which opens the project info dialog modally; the handler fills
        // three of its fields and confirms.
        OnNextModalDialog([](QDialog& info) {
            Control<QLineEdit>(info, "Edit1063")->setText(QStringLiteral("Familie Selvik"));
            Control<QLineEdit>(info, "Edit1061")->setText(QStringLiteral("P-17"));
            Control<QLineEdit>(info, "Edit1068")->setText(QString::fromUtf8("Bürogebäude Süd"));
            Control<QPushButton>(info, "IDOK")->click();
        });
        EXPECT_TRUE(app.RouteCommand(CommandId::FileNew));
        CPlavoraExeDoc& document = *app.Documents()->ActiveDocument();
        CProjectData& project = document.ProjectData();
        project.AppendPosition(Blob(Title("Erdgeschoss", 1)));
        project.AppendPosition(Blob(FreeWithLines(12.5, 2, {{"Steckdose", "reinwei\xdf", ""}, {"Aufputz", "", ""}})));
        project.AppendPosition(Blob(FreeWithLines(20.0, 1.5, {{"Kabel NYM-J 3x1,5; grau", "", ""}}, 1)));
        project.AppendPosition(Blob(TextLine("Hinweis: Leitungen im Estrich")));
        project.AppendPosition(Blob(Title("Obergeschoss", 1)));
        project.AppendPosition(Blob(FreePosition(45.0, 10, "Montage")));
        // The two titles become 1 and 2 and their positions 1.1, 1.2 and 2.1, which the export and
        // print tests below expect.
        EXPECT_EQ(1, project.Renumber(0, app.Registry()));
        return document;
    }

    fs::path folder;
    platform::ScriptedMessages messages;
    DialogsWithoutStartScreen dialogs;
};

} // namespace demoprogram
