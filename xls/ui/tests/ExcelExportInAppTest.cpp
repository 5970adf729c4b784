/*
 * Runs the demo program's Excel export command end to end, scripting the nested modal dialogs.
 * Each OnNextModalDialog handler is registered before the click that opens that dialog, because
 * the column-types and file dialogs open from within the export dialog's accept. The written
 * workbook is read back as text by the Python oracles XlrdCells and WalkRecords and compared
 * whole. The tests also check the messages: the success text, none at all, or the texts about
 * missing forms.
 */
#include "output/ui/tests/DemoProgram.h"
#include "output/ui/tests/Screenshot.h"
#include "platform/tests/TestFiles.h"
#include "widgets/color/ColorComboBox.h"
#include "xls/tests/WorkbookOracles.h"

#include <QCheckBox>

using namespace demoprogram;
using namespace workbookoracles;

namespace {

class ExcelExportInAppTest : public DemoProgramTest {};

} // namespace

TEST_F(ExcelExportInAppTest, DemoProjectExportsAsAWorkbookThatXlrdReadsBack)
{
    const auto started = StartApp();
    CPlavoraExeApp& app = *started;
    NewProject(app);
    const fs::path file = folder / "Projekte" / "export.xls";

    OnNextModalDialog([&file](QDialog& dialog) {
        SaveScreenshot(dialog, "dialog176");
        EXPECT_EQ(QStringLiteral("Projekt als Excel XLS-Datei exportieren"), dialog.windowTitle());
        EXPECT_GE(dialog.width(), UncutTitleWidth(dialog.windowTitle()));
        auto* forms = Control<CColorComboBox>(dialog, "Combo1129");
        EXPECT_EQ(4, forms->count());
        EXPECT_EQ(QStringLiteral("Angebot"), forms->currentText());
        // Registered before the OK click below, which opens the column-types dialog modally inside
        // the export dialog's accept.
        OnNextModalDialog([&file](QDialog& types) {
            SaveScreenshot(types, "dialog175_excel_demo");
            EXPECT_EQ(2, Control<CColorComboBox>(types, "Combo1053")->count());
            Control<QLineEdit>(types, "Edit1052")->setText(QStringLiteral("Position"));
            // Index 1 makes these columns "Zahl" columns, as the numbers in columns 1, 4 and 5 of
            // the read-back sheet show.
            for (const char* number : {"Combo1055", "Combo1061", "Combo1063"}) // Menge, Einzel-, Gesamtpreis
                Control<CColorComboBox>(types, number)->setCurrentIndex(1);
            // The file prompt's answer is prepared before OK, because the prompt opens while the
            // click is still being handled.
            SaveAsNextFile(file);
            Control<QPushButton>(types, "IDOK")->click();
        });
        Control<QPushButton>(dialog, "IDOK")->click();
        // Accepted only because WriteExcelExport returned true; a failed export would leave the
        // dialog open.
        EXPECT_EQ(QDialog::Accepted, dialog.result());
    });
    ASSERT_TRUE(app.RouteCommand(CommandId::ExportExcel));
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ("Export erfolgreich durchgef\xfchrt.", messages.Shown().back().text);
    // The "Zahl" columns hold numbers; a title has no amount or price element, so no cell there.
    EXPECT_EQ("sheet 'Sheet1' 8 6\n"
              "0 0 text 'Position'\n0 1 text 'Menge'\n0 2 text 'Einh.'\n0 3 text 'Beschreibung'\n"
              "0 4 text 'Einzelpreis'\n0 5 text 'Gesamtpreis'\n"
              "1 0 text '1'\n1 3 text 'Erdgeschoss'\n"
              "2 0 text '1.1'\n2 1 number 2.0\n2 3 text 'Steckdose (reinwei\\xdf)'\n2 4 number 12.5\n"
              "2 5 number 25.0\n"
              "3 3 text 'Aufputz'\n"
              "4 0 text '1.2'\n4 1 number 1.5\n4 3 text 'Kabel NYM-J 3x1,5; grau'\n4 4 number 20.0\n"
              "4 5 number 30.0\n"
              "5 3 text 'Hinweis: Leitungen im Estrich'\n"
              "6 0 text '2'\n6 3 text 'Obergeschoss'\n"
              "7 0 text '2.1'\n7 1 number 10.0\n7 3 text 'Montage'\n7 4 number 45.0\n7 5 number 450.0\n",
              XlrdCells(file));
    EXPECT_EQ("sheet 0 rows 0-8 columns 0-6 blocks 1 row records 8 cell records 24\n", WalkRecords(file));
    app.ExitInstance();
}

// The order form lists the single parts without a header row and closes with the sums per discount group.
TEST_F(ExcelExportInAppTest, OrderFormEndsWithThePriceGroupSums)
{
    const auto started = StartApp();
    CPlavoraExeApp& app = *started;
    CPlavoraExeDoc& document = NewProject(app);
    // Each position's price and quantity appear in the sheet: 8.00 × 3 gives 24.0 and 2.50 × 4
    // gives 10.0, and the sum row after the empty row holds 34.0.
    document.ProjectData().AppendPosition(Blob(OrderableFreePosition(8.0, 3)));
    document.ProjectData().AppendPosition(Blob(OrderableFreePosition(2.5, 4)));
    ASSERT_EQ(1, document.ProjectData().Renumber(0, app.Registry()));
    const fs::path file = folder / "Projekte" / "bestellung.xls";

    OnNextModalDialog([&file](QDialog& dialog) {
        // Index 3 is the fourth of the demo's forms.
        Control<CColorComboBox>(dialog, "Combo1129")->setCurrentIndex(3);
        OnNextModalDialog([&file](QDialog& types) {
            // Unchecked, the column names are not written, so the first part starts at row 0.
            Control<QCheckBox>(types, "Check1074")->setChecked(false);
            // Only the total is a "Zahl" column, so the quantity '3' and the price '8.00' stay
            // texts.
            Control<CColorComboBox>(types, "Combo1063")->setCurrentIndex(1); // Gesamtpreis: Zahl
            SaveAsNextFile(file);
            Control<QPushButton>(types, "IDOK")->click();
        });
        Control<QPushButton>(dialog, "IDOK")->click();
    });
    ASSERT_TRUE(app.RouteCommand(CommandId::ExportExcel));
    // One row per orderable part, then an empty row and the discount group's sum (no manufacturer).
    EXPECT_EQ("sheet 'Sheet1' 4 6\n"
              "0 0 text '1'\n0 1 text '3'\n0 2 text 'Stk.'\n0 3 text 'Teil F1'\n0 4 text '8.00'\n0 5 number 24.0\n"
              "1 0 text '2'\n1 1 text '4'\n1 2 text 'Stk.'\n1 3 text 'Teil F1'\n1 4 text '2.50'\n1 5 number 10.0\n"
              "3 1 text '0'\n3 2 number 34.0\n",
              XlrdCells(file));
    EXPECT_EQ("sheet 0 rows 0-4 columns 0-6 blocks 1 row records 3 cell records 14\n", WalkRecords(file));
    app.ExitInstance();
}

// Cancelling the column types or the file leaves the dialog open, without a message and without a file.
TEST_F(ExcelExportInAppTest, CancelledStepsLeaveTheDialogOpen)
{
    const auto started = StartApp();
    CPlavoraExeApp& app = *started;
    NewProject(app);
    messages.Clear();
    bool stayedOpen = false;
    OnNextModalDialog([&stayedOpen](QDialog& dialog) {
        // The first try cancels the column types; the second, registered next, accepts them and
        // then rejects the file dialog.
        OnNextModalDialog([](QDialog& types) { Control<QPushButton>(types, "IDCANCEL")->click(); });
        Control<QPushButton>(dialog, "IDOK")->click();
        OnNextModalDialog([](QDialog& types) {
            OnNextModalDialog([](QDialog& files) { files.reject(); });
            Control<QPushButton>(types, "IDOK")->click();
        });
        Control<QPushButton>(dialog, "IDOK")->click();
        // Read before the dialog's own cancel closes it, after both aborted tries.
        stayedOpen = dialog.isVisible();
        Control<QPushButton>(dialog, "IDCANCEL")->click();
    });
    ASSERT_TRUE(app.RouteCommand(CommandId::ExportExcel));
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(messages.Shown().empty());
    // An empty project folder shows that neither aborted try wrote a file.
    EXPECT_TRUE(fs::is_empty(folder / "Projekte"));
    app.ExitInstance();
}

TEST_F(ExcelExportInAppTest, WithoutFormsTheDialogSaysSo)
{
    // A templates list with no templates, so the combo has no form and OK passes a null form.
    WriteTestFile(folder / "ProgData" / "Templates.ini",
                  "[GENERAL]\r\nID=TemplateConfig280404\r\nVersion=1\r\nNrOfTemplates=0\r\n");
    const auto started = StartApp();
    CPlavoraExeApp& app = *started;
    NewProject(app);
    messages.Clear();
    OnNextModalDialog([](QDialog& dialog) {
        Control<QPushButton>(dialog, "IDOK")->click();
        EXPECT_TRUE(dialog.isVisible());
        Control<QPushButton>(dialog, "IDCANCEL")->click();
    });
    ASSERT_TRUE(app.RouteCommand(CommandId::ExportExcel));
    // The first message names the missing forms and the second follows the OK click with no form
    // chosen; the dialog stays open in between.
    ASSERT_EQ(2u, messages.Shown().size());
    EXPECT_EQ("Kein Formular definiert! (Men\xfc:'Einstellungen'-'Formulare')", messages.Shown()[0].text);
    EXPECT_EQ("Kein Formular ausgew\xe4hlt!", messages.Shown()[1].text);
    app.ExitInstance();
}
