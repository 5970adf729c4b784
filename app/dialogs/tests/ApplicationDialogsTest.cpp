/*
 * Runs the whole application on a copy of the program folder and drives its commands.
 * OnNextModalDialog scripts each dialog the command opens, and the test checks the document and
 * the ini files written into the copy. The start screen is answered without being shown. Every
 * OnNextModalDialog must be scheduled before the command whose dialog it handles.
 */
#include "app/DocumentManager.h"
#include "app/PlavoraExeApp.h"
#include "app/StandardDialogs.h"
#include "app/dialogs/tests/DialogTestSupport.h"
#include "app/tests/ProgramCopy.h"
#include "core/document/PlavoraExeDoc.h"
#include "core/host/FunctionRegistry.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "core/stream/tests/SharedCopy.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/color/ColorListCtrl.h"
#include "widgets/shell/CommandIds.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The program's own dialogs, but no start screen.
struct DialogsWithoutStartScreen : StandardDialogs {
    // Answers 0 without showing the start screen.
    int ShowStartScreen(const CEditionResources&) override { return 0; }
};

// A position of a kind no plug-in owns, so that renumbering gives it a number and leaves its bytes alone,
// with one single part.
CSharedBytes NumberedPosition(const std::string& text)
{
    // One part whose list price 10 and group "1" show up in the parts list checked at the end.
    UnitData part;
    part.Amount = 2;
    part.Producer = "Havek";
    part.DiscountGroup = "1";
    part.ArticleNr = "HVK001";
    part.Description = "Steckdose";
    part.ListPrice = 10;
    const UnitDataArray parts{part};
    DescriptionLineArray lines(1);
    lines[0].Text = text;
    CPositionData position;
    position.SetHeader(9, 1, 1);
    position.SetData(PositionFlags::AmountAndPrice | PositionFlags::PartsList, 0, 0, 0.0, 2, 1.0, 0, 1, nullptr, lines,
                     &parts, 0, "");
    // The position is written as a blob and shared, the form AppendPosition takes.
    CMemStream blob;
    position.WriteBlob(blob, nullptr);
    return SharedCopy(blob);
}

// The number text the project gives the position at that index.
std::string Number(const CPlavoraExeDoc& document, std::size_t index)
{
    std::string text;
    document.ProjectData().GetNumberText(index, text);
    return text;
}

class ApplicationDialogsTest : public ::testing::Test {
protected:
    // A copy of the built program folder, whose settings the test changes.
    ApplicationDialogsTest()
    {
        // Test mode sends Qt's standard locations to test folders instead of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        folder = CopyProgramFolder();
    }
    // Each test's folder copy is removed again.
    ~ApplicationDialogsTest() override { fs::remove_all(folder); }

    // Reads one key from an ini file under the copy's ProgData.
    std::string Setting(const char* file, const char* section, const char* key) const
    {
        return platform::IniFile::ReadString(folder / "ProgData" / file, section, key);
    }

    fs::path folder;
    platform::ScriptedMessages messages;
    DialogsWithoutStartScreen dialogs;
};

TEST_F(ApplicationDialogsTest, SettingsAndProjectDialogsThroughTheCommands)
{
    CPlavoraExeApp app(folder, "PlavoraExe", dialogs);
    dialogs.SetApplication(app);
    ASSERT_TRUE(app.InitInstance());

    // A new project asks for its project data.
    OnNextModalDialog([](QDialog& info) {
        Control<QLineEdit>(info, "Edit1063")->setText(QStringLiteral("Kunde"));
        Control<QPushButton>(info, "IDOK")->click();
    });
    // FileNew opens the project-data dialog, which the scripted action above fills and confirms.
    ASSERT_TRUE(app.RouteCommand(CommandId::FileNew));
    CPlavoraExeDoc* document = app.Documents()->ActiveDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ("Kunde", document->ProjectData().Name1);
    document->ProjectData().AppendPosition(NumberedPosition("A"));
    document->ProjectData().AppendPosition(NumberedPosition("B"));
    // The second position gets number "2" under the project's starting rules.
    ASSERT_EQ(1, document->ProjectData().Renumber(0, app.Registry()));
    ASSERT_EQ("2", Number(*document, 1));
    // Cleared so that IsModified below can only come from the numbering change.
    document->ClearModifiedFlag();

    // New numbering rules renumber the project and mark it modified, even when the project dialog that
    // opened them is cancelled.
    OnNextModalDialog([](QDialog& info) {
        // Scheduled before Button1033 is clicked, so it handles the numbering dialog opened from
        // inside the info dialog.
        OnNextModalDialog([](QDialog& numbering) {
            Control<QPlainTextEdit>(numbering, "Edit1051")->setPlainText(QStringLiteral("0;P##;1;1;.\n"));
            Control<QPushButton>(numbering, "IDOK")->click();
        });
        Control<QPushButton>(info, "Button1033")->click();
        Control<QPushButton>(info, "IDCANCEL")->click();
    });
    ASSERT_TRUE(app.RouteCommand(CommandId::ProjectInfoMenu));
    // The numbering change renumbers and marks the document even though the info dialog was
    // cancelled.
    EXPECT_TRUE(document->IsModified());
    // The rule "0;P##;1;1;." gives two-digit numbers with the prefix P.
    EXPECT_EQ("P01", Number(*document, 0));
    EXPECT_EQ("P02", Number(*document, 1));
    EXPECT_EQ(1u, document->ProjectData().NumberingScheme.Rules.size());

    // Defaults, addresses and prices are written to their files.
    OnNextModalDialog([](QDialog& defaults) {
        Control<CColorComboBox>(defaults, "Combo1104")->setCurrentIndex(2);
        Control<QCheckBox>(defaults, "Check1111")->setChecked(true);
        Control<QCheckBox>(defaults, "Check1105")->setChecked(false);
        Control<CColorComboBox>(defaults, "Combo1106")->setCurrentIndex(4);
        Control<QPushButton>(defaults, "IDOK")->click();
    });
    ASSERT_TRUE(app.RouteCommand(CommandId::SettingsDefaults));
    // Combo item 2 with VAT checked is expected to be stored as price mode 9.
    EXPECT_EQ("9", Setting("Base.ini", "GENERAL", "StandardPriceMode"));
    EXPECT_EQ("0", Setting("Base.ini", "GENERAL", "SimplePriceModeSwitch"));
    EXPECT_EQ("4", Setting("Base.ini", "GENERAL", "WindowSize"));

    OnNextModalDialog([](QDialog& addresses) {
        Control<QLineEdit>(addresses, "Edit1073")->setText(QStringLiteral("Elektro Mürtel"));
        Control<QLineEdit>(addresses, "Edit1077")->setText(QStringLiteral("K-42"));
        Control<QPushButton>(addresses, "IDOK")->click();
    });
    ASSERT_TRUE(app.RouteCommand(CommandId::SettingsAddresses));
    // Base.ini holds ANSI text, so the ü typed in the dialog is the byte 0xFC in the file.
    EXPECT_EQ("Elektro M\xFCrtel", Setting("Base.ini", "COMPANYADDRESS", "Name1"));
    EXPECT_EQ("K-42", Setting("Base.ini", "SUPPLIERADDRESS", "Customernumber"));

    OnNextModalDialog([](QDialog& prices) {
        Control<QLineEdit>(prices, "Edit1074")->setText(QStringLiteral("7"));
        Control<QPushButton>(prices, "IDOK")->click();
    });
    ASSERT_TRUE(app.RouteCommand(CommandId::SettingsPrices));
    // The tax is written with six decimals and read back as the number 7.
    EXPECT_EQ("7.000000", Setting("Discounts.ini", "GENERAL", "Tax"));
    EXPECT_EQ(7.0, app.DiscountSettings().Tax);

    // List prices with VAT, then the parts list in that mode.
    OnNextModalDialog([](QDialog& display) {
        Control<QCheckBox>(display, "Check1111")->setChecked(true);
        Control<QPushButton>(display, "Button1135")->click();
    });
    ASSERT_TRUE(app.RouteCommand(CommandId::PriceDisplayMode));
    // Button1135 with VAT set picks the same mode 9 as the defaults above.
    EXPECT_EQ(9, document->GetPriceDisplayMode());

    OnNextModalDialog([](QDialog& parts) {
        auto* list = Control<CColorListCtrl>(parts, "List1001");
        ASSERT_EQ(1, list->topLevelItemCount());
        EXPECT_EQ(QStringLiteral("4"), list->topLevelItem(0)->text(0));
        EXPECT_EQ(QStringLiteral("Havek 1"), list->topLevelItem(0)->text(3));
        // The list price 10 with the 7 % VAT set above.
        EXPECT_EQ(QStringLiteral("10.70"), list->topLevelItem(0)->text(4));
        Control<QPushButton>(parts, "IDCANCEL")->click();
    });
    ASSERT_TRUE(app.RouteCommand(CommandId::ProjectPartsMenu));

    // Cleared so the document is not left modified when the application ends.
    document->ClearModifiedFlag();
    app.ExitInstance();
}

} // namespace
