// The three plug-in libraries against the main program's own host functions, project data, renumbering,
// print-data builder and project file.

#include "core/host/FunctionRegistry.h"
#include "core/hostfunctions/HostApplication.h"
#include "core/hostfunctions/HostDocument.h"
#include "core/hostfunctions/HostFunctions.h"
#include "core/position/PositionData.h"
#include "core/prices/DiscountSettings.h"
#include "core/printdata/PrintDataBuilder.h"
#include "core/project/ProjectData.h"
#include "core/projectfile/tests/ReopenProject.h"
#include "platform/Messages.h"
#include "platform/Module.h"
#include "plugins/common/tests/QtTestApp.h"
#include "plugins/common/tests/DialogScript.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path kPlugInDir = std::filesystem::path(PLAVORA_PROGRAM_DIR) / "PlugIns";

// Minimal document: positions live in Project, change notifications and view refreshes do nothing,
// and price display mode is fixed at 1.
class Document : public HostDocument {
public:
    CProjectData& ProjectData() override { return Project; }
    void SetModifiedFlag() override {}
    void RefreshAllViews() override {}
    int GetPriceDisplayMode() const override { return 1; }
    void SetPriceDisplayMode(int) override {}

    CProjectData Project;
};

// Minimal application: SetUp sets the active document, no document is loading, selection
// collection always fails, and default discount settings are shared with the print builder.
class Application : public HostApplication {
public:
    HostDocument* LoadingDocument() override { return Loading; }
    HostDocument* ActiveDocument() override { return Active; }
    bool CollectActiveSelection(std::vector<int>&) override { return false; }
    const CDiscountSettings& DiscountSettings() const override { return Discounts; }

    HostDocument* Loading = nullptr;
    HostDocument* Active = nullptr;
    CDiscountSettings Discounts;
};

// The main program's start: host functions first, then the plug-ins in their order.
class RealHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        // The registry is global, so it is emptied first and the host functions are registered
        // before any plug-in registers its own.
        ExeRegistry().RemoveAll();
        hostFunctions.Register();
        application.Active = &document;
        for (const char* name : {"Kapstan.so", "Skribo.so", "Falbor.so"}) {
            // Modules are kept in the fixture so the libraries stay loaded while their registered
            // functions are called.
            platform::Module& module = modules.emplace_back();
            ASSERT_TRUE(module.Open(kPlugInDir / name)) << module.LastError();
            auto info = reinterpret_cast<PlugInInfoProc>(module.Symbol(PlugInInfoExport));
            auto load = reinterpret_cast<LoadPlugInProc>(module.Symbol(LoadPlugInExport));
            // The record is fetched twice only to check that it exists and has version 1.
            ASSERT_TRUE(info && load && info(PlugInInfoRequest) && info(PlugInInfoRequest)->Version == 1) << name;
            load(&HostExeInterface());
        }
    }
    // Runs before the modules are destroyed, so the global registry keeps no entries from this
    // test afterwards.
    void TearDown() override { ExeRegistry().RemoveAll(); }

    // A list-view command: mode 1 appends after the last position.
    int Append(int typ, int function)
    {
        // Uses plug-in number 1; mode 1 with the last index appends. For example, on an empty
        // project LastIndex gives -1.
        return ExeRegistry().CallExeFunction(typ, 1, function, 1, LastIndex(), 0, 0);
    }
    int Insert(int typ, int function, int before)
    {
        // Mode 2 inserts in front of the position at index before.
        return ExeRegistry().CallExeFunction(typ, 1, function, 2, before, 0, 0);
    }
    // The count is cast before subtracting, so an empty project gives -1 instead of wrapping the
    // unsigned count.
    ExeArg LastIndex() const { return static_cast<ExeArg>(document.Project.GetCount()) - 1; }

    // Returns a step that fills quantity, description and price in the free-position dialog.
    static DialogScript::Step FreePosition(const char* quantity, const char* price, const char* text)
    {
        return [=](QDialog& dialog) {
            DialogScript::SetText(dialog, "Edit5000", QString::fromLatin1(quantity));
            DialogScript::SetText(dialog, "Edit5003", QString::fromLatin1(text));
            DialogScript::SetText(dialog, "Edit5004", QString::fromLatin1(price));
            DialogScript::Click(dialog, "Check5008"); // not orderable: the typed price is every price
            DialogScript::Click(dialog, "IDOK");
        };
    }

    std::vector<PrintRow> Rows(const CProjectData& project)
    {
        // Builds the print rows with the application's discount settings. Success is checked as 1,
        // and the total is discarded.
        CPrintDataBuilder builder(project, application.Discounts);
        std::vector<PrintRow> rows;
        double total = 0;
        EXPECT_EQ(builder.CreatePrintPositionData(rows, 1, total, nullptr, nullptr), 1);
        return rows;
    }

    platform::ScriptedMessages messages;
    Application application;
    Document document;
    CHostFunctions hostFunctions{application, ExeRegistry()};
    std::vector<platform::Module> modules;
    DialogScript script;
};

TEST_F(RealHostTest, TitleSumShowsTheSumOfItsRangeAfterRenumbering)
{
    script.Then([](QDialog& titel) {
        DialogScript::SetText(titel, "Edit11000", QStringLiteral("Küche"));
        DialogScript::Click(titel, "IDOK");
    });
    // A title, a free position of 2 × 10.00, a text line and the title's sum follow; the sum row
    // shows 20.00.
    ASSERT_EQ(Append(2, PlugInFunction::NewTitel), 0);
    script.Then(FreePosition("2", "10.00", "Steckdose"));
    ASSERT_EQ(Append(3, PlugInFunction::NewPosition), 0);
    script.Then([](QDialog& text) {
        DialogScript::SetText(text, "Edit11000", QStringLiteral("bauseits"));
        DialogScript::Click(text, "IDOK");
    });
    ASSERT_EQ(Append(4, PlugInFunction::NewPosition), 0);
    ASSERT_EQ(Append(2, PlugInFunction::NewTitelsumme), 0);

    std::vector<PrintRow> rows = Rows(document.Project);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].DescriptionText, "Titelsumme 1:");
    EXPECT_EQ(rows[3].TotalText, "20.00");

    // A position inserted in front of the sum: renumbering rebuilds the sum over the longer range.
    script.Then(FreePosition("1", "5.50", "Schalter"));
    // Index 3 is the sum, so 1 × 5.50 lands inside its range: 20.00 + 5.50 = 25.50.
    ASSERT_EQ(Insert(3, PlugInFunction::NewPosition, 3), 0);
    // A title of the same level inserted in front of everything: the sum follows its title's new number.
    script.Then([](QDialog& titel) {
        DialogScript::SetText(titel, "Edit11000", QStringLiteral("Erdgeschoss"));
        DialogScript::Click(titel, "IDOK");
    });
    // The old title becomes number 2 at row 1, and its sum, now at row 5, is relabelled
    // "Titelsumme 2:".
    ASSERT_EQ(Insert(2, PlugInFunction::NewTitel, 0), 0);
    EXPECT_TRUE(script.Done());

    rows = Rows(document.Project);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1].NumberText, "2");
    EXPECT_EQ(rows[5].DescriptionText, "Titelsumme 2:");
    EXPECT_EQ(rows[5].TotalText, "25.50");
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(RealHostTest, ProjectWithEveryKindIsSavedAndReopenedUnchanged)
{
    // Button11001 in the choice dialog leads to the title form, filled here with manual number B1,
    // which becomes the first position's number text.
    script.Then([](QDialog& choice) { DialogScript::Click(choice, "Button11001"); });
    script.Then([](QDialog& titel) {
        DialogScript::SetText(titel, "Edit11000", QStringLiteral("Bad"));
        DialogScript::SetText(titel, "Edit11002", QStringLiteral("2"));
        DialogScript::Click(titel, "Check9067");
        DialogScript::SetText(titel, "Edit9066", QStringLiteral("B1"));
        DialogScript::Click(titel, "IDOK");
    });
    ASSERT_EQ(Append(2, PlugInFunction::NewPosition), 0);
    script.Then([](QDialog& free) {
        DialogScript::SetText(free, "Edit5001", QStringLiteral("Std."));
        DialogScript::SetText(free, "Edit5004", QStringLiteral("48.00"));
        // Orderable is left checked here, unlike in the two FreePosition steps.
        DialogScript::Click(free, "IDOK"); // orderable
    });
    ASSERT_EQ(Append(3, PlugInFunction::NewPosition), 0);
    script.Then(FreePosition("3", "1.99", "Abdeckung"));
    ASSERT_EQ(Append(3, PlugInFunction::NewPosition), 0);
    script.Then([](QDialog& text) { DialogScript::Click(text, "IDOK"); });
    ASSERT_EQ(Append(4, PlugInFunction::NewPosition), 0);
    // Button11002 in the choice dialog closes the title with its sum.
    script.Then([](QDialog& choice) { DialogScript::Click(choice, "Button11002"); });
    ASSERT_EQ(Append(2, PlugInFunction::NewPosition), 0);
    ASSERT_EQ(Append(2, PlugInFunction::NewTitelsumme), 0); // no open title left
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(document.Project.GetCount(), 6u);

    Document reopened;
    // Writes the project to a file and reads it back into reopened. Every position must keep its
    // bytes and number text, and no message may be shown.
    ASSERT_TRUE(SaveAndReopen(document.Project, application, reopened));

    ASSERT_EQ(reopened.Project.GetCount(), document.Project.GetCount());
    for (std::size_t i = 0; i < document.Project.GetCount(); ++i) {
        const CSharedBytes& before = document.Project.GetPosition(i)->Data;
        const CSharedBytes& after = reopened.Project.GetPosition(i)->Data;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(after.GetData()), after.GetSize()),
                  std::string(reinterpret_cast<const char*>(before.GetData()), before.GetSize()))
            << i;
        EXPECT_EQ(reopened.Project.GetPosition(i)->NumberText, document.Project.GetPosition(i)->NumberText) << i;
    }
    EXPECT_EQ(document.Project.GetPosition(0)->NumberText, "B1");
    EXPECT_TRUE(messages.Shown().empty());
}

} // namespace
