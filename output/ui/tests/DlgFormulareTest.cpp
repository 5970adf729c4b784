/*
 * Drives the form dialogs with scripted messages and recorded template file services. The fixture
 * writes a Templates.ini of three forms with price modes 4, 6 and 8, plus one template file. Each
 * test clicks controls by object name and answers nested modal editors through OnNextModalDialog,
 * which is queued before the click that opens them. Results are checked in the widgets, in the
 * shown messages and in the ini file that is written back.
 */
#include "app/dialogs/tests/DialogTestSupport.h"
#include "core/colors/ColorScheme.h"
#include "output/ui/DlgFormularAuswahl.h"
#include "output/ui/DlgFormulare.h"
#include "output/ui/tests/Screenshot.h"
#include "platform/Messages.h"
#include "platform/tests/TestFiles.h"
#include "widgets/color/ColorComboBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

class FakeTemplateFiles : public TemplateFileServices {
public:
    // Both file questions return the same preset answer, so a test sets answer before the click
    // that asks.
    std::optional<std::filesystem::path> AskTemplateToOpen(const std::filesystem::path&) override { return answer; }
    std::optional<std::filesystem::path> AskNewTemplate(const std::filesystem::path&) override { return answer; }
    bool StartDesigner(const std::filesystem::path& program, const std::filesystem::path& templatePath) override
    {
        // Nothing is launched: program and template path are recorded, joined by a space, and the
        // test compares that string.
        started.push_back(program.string() + " " + templatePath.string());
        return true;
    }
    std::optional<std::filesystem::path> answer;
    std::vector<std::string> started;
};

std::string Form(int index, const char* name, int priceMode)
{
    // Builds one [TEMPLATEn] section whose template file is the form name plus .tp1; for example
    // Form(1, "Bestellung", 6) names Bestellung.tp1 with price mode 6.
    return "[TEMPLATE" + std::to_string(index) + "]\r\nName=" + name + "\r\nDocTitle=Titel " + name +
           "\r\nTemplateIniPath=" + name + ".tp1\r\nPriceMode=" + std::to_string(priceMode) + "\r\n";
}

class FormDialogsTest : public ::testing::Test {
protected:
    FormDialogsTest()
    {
        std::filesystem::create_directories(folders.FormsFolder);
        // Only Angebot.tp1 exists on disk, so the editor test can tell an existing template from a
        // missing one.
        WriteTestFile(folders.FormsFolder / "Angebot.tp1", "[GENERAL]\r\n");
        // NrOfTemplates=3 matches the three sections that follow it.
        WriteTestFile(ini, "[GENERAL]\r\nID=TemplateConfig280404\r\nVersion=1\r\nNrOfTemplates=3\r\n" +
                               Form(0, "Angebot", 4) + Form(1, "Bestellung", 6) + Form(2, "Netto", 8));
    }

    TempFolder root;
    std::filesystem::path ini = root / "Templates.ini";
    TemplateFolders folders{root / "Formulare", root / "Layoutor"};
    FakeTemplateFiles files;
    CColorScheme scheme;
    platform::ScriptedMessages messages;
};

TEST_F(FormDialogsTest, NewEditAndDeleteFormsThenOkWritesTemplatesIni)
{
    CDlgPropertyFormulare dialog(ini, folders, files, scheme, nullptr);
    dialog.show();
    SaveScreenshot(dialog, "dialog151");
    auto* list = Control<QListWidget>(dialog, "List1123");
    ASSERT_EQ(3, list->count());
    EXPECT_EQ(QStringLiteral("Bestellung"), list->item(1)->text());

    // Without a selection "Bearbeiten" and "Löschen" say so.
    Control<QPushButton>(dialog, "Button1003")->click();
    // Each click without a selection shows one message, hence two in all.
    Control<QPushButton>(dialog, "Button1004")->click();
    ASSERT_EQ(2u, messages.Shown().size());
    EXPECT_EQ("Kein Formular ausgew\xe4hlt!", messages.Shown()[0].text);

    // A new form starts empty with list prices; "ohne Preise" with VAT stores 8.
    OnNextModalDialog([](QDialog& editor) {
        SaveScreenshot(editor, "dialog166");
        EXPECT_EQ(QString(), Control<QLineEdit>(editor, "Edit1026")->text());
        EXPECT_TRUE(Control<QRadioButton>(editor, "Radio1119")->isChecked());
        Control<QLineEdit>(editor, "Edit1026")->setText(QString::fromUtf8("Übersicht"));
        Control<QRadioButton>(editor, "Radio1120")->setChecked(true);
        Control<QCheckBox>(editor, "Check1111")->setChecked(true);
        Control<QCheckBox>(editor, "Check1014")->setChecked(true);
        Control<QPushButton>(editor, "IDOK")->click();
    });
    // Button1017 opens the new-form editor that is answered above; accepting it adds a fourth row.
    Control<QPushButton>(dialog, "Button1017")->click();
    ASSERT_EQ(4, list->count());

    // Purchase and selling price (6) open on "Einkauf"; a cancelled editor changes nothing.
    list->setCurrentRow(1);
    // Row 1 is Bestellung with price mode 6, which the editor shows as Radio1117 checked.
    OnNextModalDialog([](QDialog& editor) {
        EXPECT_TRUE(Control<QRadioButton>(editor, "Radio1117")->isChecked());
        EXPECT_EQ(QStringLiteral("Titel Bestellung"), Control<QLineEdit>(editor, "Edit1047")->text());
        Control<QLineEdit>(editor, "Edit1026")->setText(QStringLiteral("anders"));
        Control<QPushButton>(editor, "IDCANCEL")->click();
    });
    Control<QPushButton>(dialog, "Button1003")->click();
    // The name is unchanged although the editor's field was edited before it was cancelled.
    EXPECT_EQ(QStringLiteral("Bestellung"), list->item(1)->text());

    // Deleting asks first.
    list->setCurrentRow(2);
    messages.QueueAnswer(platform::MessageAnswer::Yes);
    // The queued Yes answers the confirmation, so the row is removed and the count drops from 4 to
    // 3.
    Control<QPushButton>(dialog, "Button1004")->click();
    EXPECT_EQ("Formular 'Netto' wirklich l\xf6schen?", messages.Shown().back().text);
    ASSERT_EQ(3, list->count());

    Control<QPushButton>(dialog, "IDOK")->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    CTemplateList saved(ini);
    ASSERT_TRUE(saved.Load());
    // With Netto deleted, the new form sits at index 2, behind Angebot and Bestellung.
    ASSERT_EQ(3u, saved.Entries.size());
    EXPECT_EQ("Bestellung", saved.Entries[1].Name);
    // The expected entry sets only the name, price mode 8 and EndPGSum; every other field must
    // stay at its default for the equality to hold.
    TemplateEntry added;
    added.Name = "\xdc" "bersicht";
    added.PriceMode = 8;
    added.EndPGSum = true;
    EXPECT_EQ(added, saved.Entries[2]);
    // The count written back matches the list after one add and one delete.
    EXPECT_NE(std::string::npos, ReadTestFile(ini).find("NrOfTemplates=3\r\n"));
}

TEST_F(FormDialogsTest, AFailedSaveKeepsTheDialogOpen)
{
    // The folder fehlt does not exist, so both the load at construction and the write on OK fail.
    CDlgPropertyFormulare dialog(root / "fehlt" / "Templates.ini", folders, files, scheme, nullptr);
    Control<QPushButton>(dialog, "IDOK")->click();
    // Because the write failed, OK leaves the dialog open and unaccepted.
    EXPECT_NE(QDialog::Accepted, dialog.result());
    ASSERT_EQ(2u, messages.Shown().size()); // the missing file when loading, the failed write
    EXPECT_NE(std::string::npos, messages.Shown()[1].text.find("kann nicht gespeichert werden"));
}

TEST_F(FormDialogsTest, TheEditorPicksTemplatesAndStartsTheDesigner)
{
    TemplateEntry entry;
    entry.TemplateIniPath = "Angebot.tp1";
    CDlgFormularBearbeiten editor(entry, folders, files, scheme, nullptr);
    // With an existing template, Button1013 starts the designer on that template's path inside the
    // forms folder.
    Control<QPushButton>(editor, "Button1013")->click();
    ASSERT_EQ(1u, files.started.size());
    EXPECT_EQ(folders.DesignerProgram.string() + " " + (folders.FormsFolder / "Angebot.tp1").string(), files.started[0]);

    files.answer = folders.FormsFolder / "Neu.tp1";
    // With a template name that does not exist, the same button asks for a new template instead
    // and stores only the answer's file name, not its full path.
    Control<QLineEdit>(editor, "Edit1048")->setText(QStringLiteral("fehlt.tp1"));
    Control<QPushButton>(editor, "Button1013")->click();
    EXPECT_EQ(QStringLiteral("Neu.tp1"), Control<QLineEdit>(editor, "Edit1048")->text());

    files.answer = folders.FormsFolder / "Angebot.tp1";
    // Button1005 asks for a template to open and also stores the chosen file's name.
    Control<QPushButton>(editor, "Button1005")->click();
    EXPECT_EQ(QStringLiteral("Angebot.tp1"), Control<QLineEdit>(editor, "Edit1048")->text());
    Control<QPushButton>(editor, "IDOK")->click();
    EXPECT_EQ("Angebot.tp1", editor.Entry().TemplateIniPath);
    // The price choice was left as it was, and OK yields price mode 1.
    EXPECT_EQ(1, editor.Entry().PriceMode);
}

TEST_F(FormDialogsTest, TheFormSelectionTakesTitlePriceAndDate)
{
    CDlgFormularAuswahl dialog(ini, scheme, nullptr);
    dialog.show();
    SaveScreenshot(dialog, "dialog150");
    auto* form = Control<CColorComboBox>(dialog, "Combo1129");
    EXPECT_EQ(QStringLiteral("Titel Angebot"), Control<QLineEdit>(dialog, "Edit1007")->text());
    // The first form's mode 4 shows as Verkaufspreis; choosing the forms with modes 6 and 8
    // switches the price combo below.
    EXPECT_EQ(QStringLiteral("Verkaufspreis"), Control<CColorComboBox>(dialog, "Combo1104")->currentText());
    // The date field is prefilled with a ten-character date.
    EXPECT_EQ(10, Control<QLineEdit>(dialog, "Edit1082")->text().size());

    form->setCurrentIndex(1);
    EXPECT_EQ(QStringLiteral("Einkaufspreis"), Control<CColorComboBox>(dialog, "Combo1104")->currentText());
    form->setCurrentIndex(2);
    EXPECT_EQ(QStringLiteral("ohne Preis"), Control<CColorComboBox>(dialog, "Combo1104")->currentText());
    // Choosing the form with mode 8 also checks Check1075.
    EXPECT_TRUE(Control<QCheckBox>(dialog, "Check1075")->isChecked());
    Control<QLineEdit>(dialog, "Edit1007")->setText(QStringLiteral("Nettoliste"));
    Control<QLineEdit>(dialog, "Edit1082")->setText(QStringLiteral("24.12.2024"));
    Control<QPushButton>(dialog, "IDOK")->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ("Netto", dialog.ChosenForm().Name);
    EXPECT_EQ("Nettoliste", dialog.ChosenForm().DocTitle);
    // The chosen entry carries price mode 0, not the 8 stored in the ini for Netto.
    EXPECT_EQ(0, dialog.ChosenForm().PriceMode);
    EXPECT_EQ("24.12.2024", dialog.DateText());
}

TEST_F(FormDialogsTest, WithoutFormsOnlyCancelClosesTheSelection)
{
    // A missing ini leaves the form combo empty; OK then does not accept, so only cancel closes
    // the dialog.
    CDlgFormularAuswahl dialog(root / "fehlt.ini", scheme, nullptr);
    Control<QPushButton>(dialog, "IDOK")->click();
    EXPECT_NE(QDialog::Accepted, dialog.result());
    EXPECT_EQ(0, Control<CColorComboBox>(dialog, "Combo1129")->count());
}

} // namespace
