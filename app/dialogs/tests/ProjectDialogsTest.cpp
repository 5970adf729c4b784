/*
 * Tests the project dialogs on their own and through MainDialogs. The first group builds each
 * dialog directly on a fresh CProjectData, sets controls by object name and checks the project,
 * the dialog's result, its messages and its geometry. ScriptedMessages captures message boxes
 * instead of showing them. MainDialogsTest runs the same dialogs modally and scripts them with
 * OnNextModalDialog, which must be scheduled before the call that opens the dialog.
 */
#include "app/dialogs/DlgPositionsnummerierung.h"
#include "app/dialogs/DlgPreisanzeige.h"
#include "app/dialogs/DlgProjektEinzelteile.h"
#include "app/dialogs/DlgProjektInfo.h"
#include "app/dialogs/MainDialogs.h"
#include "app/dialogs/tests/DialogTestSupport.h"
#include "core/colors/ColorScheme.h"
#include "core/dialogs/ListColumns.h"
#include "core/dialogs/NumberingHelp.h"
#include "core/project/ProjectData.h"
#include "core/settings/ProgramSettings.h"
#include "output/ui/tests/Screenshot.h"
#include "platform/ColumnWidths.h"
#include "platform/Messages.h"
#include "platform/Process.h"
#include "widgets/color/ColorListCtrl.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Records each document it is asked to open and always reports success.
struct RecordingOpener : DocumentOpener {
    bool Open(const std::filesystem::path& document) override
    {
        opened.push_back(document);
        return true;
    }
    std::vector<std::filesystem::path> opened;
};

class ProjectDialogsTest : public ::testing::Test {
protected:
    // A new project's single rule for level 0, which the numbering dialog shows as "0;#;1;1;.".
    ProjectDialogsTest() { project.NumberingScheme.Rules[0] = LevelFormat{"#", 1, 1, "."}; }

    CColorScheme scheme;
    platform::ScriptedMessages messages;
    CProjectData project;
    RecordingOpener opener;
};

TEST_F(ProjectDialogsTest, ProjectInfoShowsAndTakesTheTextsAndLevel)
{
    // Project texts are ANSI, so "\xFC" appears in the edit as ü.
    project.Name1 = "M\xFCrtel";
    project.ProjectNr = "P-1";
    project.SellingLevel = 2;
    CDlgProjektInfo dialog(project, scheme, {[] {}, [] {}}, nullptr);
    EXPECT_EQ(QStringLiteral("Projektdaten"), dialog.windowTitle());
    EXPECT_EQ(QStringLiteral("Mürtel"), Control<QLineEdit>(dialog, "Edit1063")->text());
    EXPECT_EQ(QStringLiteral("P-1"), Control<QLineEdit>(dialog, "Edit1061")->text());
    // Selling level 2 is shown by Radio1099. Radio1100 stands for level 3, as the check after OK
    // shows.
    EXPECT_TRUE(Control<QRadioButton>(dialog, "Radio1099")->isChecked());
    // Shows the dialog; every edit must fit this long company name whole.
    ExpectEditsShowWhole(dialog, QStringLiteral("Mürtel Elektro GmbH & Co. KG"));

    Control<QLineEdit>(dialog, "Edit1062")->setText(QStringLiteral("Frau"));
    Control<QLineEdit>(dialog, "Edit1065")->setText(QStringLiteral("Bahnhofstraße 3"));
    Control<QLineEdit>(dialog, "Edit1066")->setText(QStringLiteral("12345"));
    Control<QLineEdit>(dialog, "Edit1067")->setText(QStringLiteral("Köln"));
    Control<QLineEdit>(dialog, "Edit1068")->setText(QStringLiteral("Neubau"));
    Control<QLineEdit>(dialog, "Edit1064")->setText(QStringLiteral("GmbH"));
    Control<QRadioButton>(dialog, "Radio1100")->setChecked(true);
    Control<QPushButton>(dialog, "IDOK")->click();

    // After OK every text and the level reach the project, converted back to ANSI.
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ("Frau", project.Salutation);
    EXPECT_EQ("M\xFCrtel", project.Name1);
    EXPECT_EQ("GmbH", project.Name2);
    EXPECT_EQ("Bahnhofstra\xDF" "e 3", project.Street);
    EXPECT_EQ("12345", project.Zipcode);
    EXPECT_EQ("K\xF6ln", project.City);
    EXPECT_EQ("Neubau", project.ProjectInfo);
    EXPECT_EQ(3, project.SellingLevel);
    // A valid form shows no message.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ProjectDialogsTest, ProjectInfoCancelKeepsTheProject)
{
    CDlgProjektInfo dialog(project, scheme, {[] {}, [] {}}, nullptr);
    Control<QLineEdit>(dialog, "Edit1063")->setText(QStringLiteral("Neu"));
    Control<QRadioButton>(dialog, "Radio1100")->setChecked(true);
    Control<QPushButton>(dialog, "IDCANCEL")->click();
    EXPECT_EQ(QDialog::Rejected, dialog.result());
    // Cancel keeps the fresh project's empty name and level 1, though both were changed in the
    // dialog.
    EXPECT_EQ("", project.Name1);
    EXPECT_EQ(1, project.SellingLevel);
}

TEST_F(ProjectDialogsTest, ProjectInfoButtonsRunTheirActions)
{
    int prices = 0;
    int numbering = 0;
    CDlgProjektInfo dialog(project, scheme, {[&] { ++prices; }, [&] { ++numbering; }}, nullptr);
    // Each click runs its action at once and the dialog stays open, so Button1033 counts twice.
    Control<QPushButton>(dialog, "Button1032")->click();
    Control<QPushButton>(dialog, "Button1033")->click();
    Control<QPushButton>(dialog, "Button1033")->click();
    EXPECT_EQ(1, prices);
    EXPECT_EQ(2, numbering);
}

TEST_F(ProjectDialogsTest, NumberingShowsTheRulesOfANewProject)
{
    CDlgPositionsnummerierung dialog(project.NumberingScheme, scheme, "/opt/plavora", opener, nullptr);
    EXPECT_EQ(QStringLiteral("Positionsnummerierung"), dialog.windowTitle());
    EXPECT_EQ(QStringLiteral("0;#;1;1;."), Control<QPlainTextEdit>(dialog, "Edit1051")->toPlainText());
    // A new project's manual step is 10.
    EXPECT_EQ(QStringLiteral("10"), Control<QLineEdit>(dialog, "Edit1054")->text());
}

TEST_F(ProjectDialogsTest, NumberingOkReplacesTheRulesAndSkipsBlankLines)
{
    CDlgPositionsnummerierung dialog(project.NumberingScheme, scheme, "/opt/plavora", opener, nullptr);
    // Blank lines are skipped. A later line for the same level replaces the earlier one, so level
    // 2 keeps "Pos. ##", and two rules remain: levels 0 and 2.
    Control<QPlainTextEdit>(dialog, "Edit1051")
        ->setPlainText(QStringLiteral("0;#;1;1;.\n2;#;1;1;.\n2;Pos. ##;10;10;-\n\n"));
    Control<QLineEdit>(dialog, "Edit1054")->setText(QStringLiteral("5"));
    Control<QPushButton>(dialog, "IDOK")->click();

    EXPECT_TRUE(dialog.Changed());
    const auto& rules = project.NumberingScheme.Rules;
    ASSERT_EQ(2u, rules.size());
    EXPECT_EQ("#", rules.at(0).Format);
    EXPECT_EQ("Pos. ##", rules.at(2).Format);
    EXPECT_EQ(10, rules.at(2).Start);
    EXPECT_EQ("-", rules.at(2).Separator);
    // The step edit sets ManualStep on OK.
    EXPECT_EQ(5, project.NumberingScheme.ManualStep);
}

TEST_F(ProjectDialogsTest, NumberingRefusesAStepThatIsNoWholeNumber)
{
    CDlgPositionsnummerierung dialog(project.NumberingScheme, scheme, "/opt/plavora", opener, nullptr);
    dialog.show();
    Control<QPlainTextEdit>(dialog, "Edit1051")->setPlainText(QStringLiteral("1;##;1;1;."));
    // "1,5" is no whole number: one message is shown, the dialog stays open, and neither the rules
    // nor the step change.
    Control<QLineEdit>(dialog, "Edit1054")->setText(QStringLiteral("1,5"));
    Control<QPushButton>(dialog, "IDOK")->click();
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Bitte im Feld 'Schrittwert' eine ganze Zahl wie 10 eingeben.", messages.Shown()[0].text);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ("#", project.NumberingScheme.Rules.at(0).Format);
    EXPECT_EQ(10, project.NumberingScheme.ManualStep);
}

TEST_F(ProjectDialogsTest, NumberingOkWithoutChangeAndCancel)
{
    {
        // OK with untouched rules reports no change.
        CDlgPositionsnummerierung dialog(project.NumberingScheme, scheme, "/opt/plavora", opener, nullptr);
        Control<QPushButton>(dialog, "IDOK")->click();
        EXPECT_FALSE(dialog.Changed());
    }
    // Cancel after editing the rules leaves the project's one rule and reports no change.
    CDlgPositionsnummerierung dialog(project.NumberingScheme, scheme, "/opt/plavora", opener, nullptr);
    Control<QPlainTextEdit>(dialog, "Edit1051")->setPlainText(QStringLiteral("1;##;1;1;."));
    Control<QPushButton>(dialog, "IDCANCEL")->click();
    EXPECT_FALSE(dialog.Changed());
    ASSERT_EQ(1u, project.NumberingScheme.Rules.size());
    EXPECT_EQ("#", project.NumberingScheme.Rules.at(0).Format);
}

// A help that the desktop cannot open, as without a PDF viewer, is named in a message.
TEST_F(ProjectDialogsTest, NumberingHelpOpensItemNumberingPdf)
{
    // A file that starts like a PDF, in a folder under the build directory.
    const std::filesystem::path folder = std::filesystem::path(PLAVORA_TEST_BINARY_DIR) / "numbering-help";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "ItemNumbering.pdf") << "%PDF-1.4\n";
    const std::string cannotOpen = "Die Datei '" + (folder / "ItemNumbering.pdf").string() +
                                   "' konnte nicht ge\xF6" "ffnet werden.\nZum \xD6" "ffnen wird ein PDF-Betrachter "
                                   "ben\xF6tigt.";
    DesktopDocumentOpener desktop;
    // Both outcomes of the desktop opener: the help file is asked for each time, a message appears
    // only when opening fails, and the dialog stays open.
    for (const bool opens : {true, false}) {
        messages.Clear();
        const platform::ScriptedDocuments documents(opens);
        CDlgPositionsnummerierung dialog(project.NumberingScheme, scheme, folder, desktop, nullptr);
        dialog.show();
        QTest::mouseClick(Control<QPushButton>(dialog, "IDHELP"), Qt::LeftButton);
        EXPECT_EQ(std::vector{folder / "ItemNumbering.pdf"}, documents.Opened());
        EXPECT_EQ(opens ? std::vector<std::string>{} : std::vector{cannotOpen}, messages.ShownTexts());
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(ProjectDialogsTest, PriceDisplayButtonsEndWithTheirPrice)
{
    // Each button closes the dialog with its own mode. withVat does not always follow the box:
    // Button1136 answers true with the box cleared.
    const struct {
        const char* button;
        bool box;
        int mode;
        bool withVat;
    } cases[] = {{"Button1133", false, 2, false}, {"Button1134", true, 4, true}, {"Button1135", true, 1, true},
                 {"Button1136", false, 0, true}};
    for (const auto& c : cases) {
        // The constructor's true must show as a checked VAT box before the case changes it.
        CDlgPreisanzeige dialog(true, scheme, nullptr);
        EXPECT_TRUE(Control<QCheckBox>(dialog, "Check1111")->isChecked());
        Control<QCheckBox>(dialog, "Check1111")->setChecked(c.box);
        Control<QPushButton>(dialog, c.button)->click();
        EXPECT_EQ(QDialog::Accepted, dialog.result()) << c.button;
        EXPECT_EQ(c.mode, dialog.Choice().Mode) << c.button;
        EXPECT_EQ(c.withVat, dialog.Choice().WithVat) << c.button;
    }
}

TEST_F(ProjectDialogsTest, PriceDisplayIsAsWideAsItsTitleNeeds)
{
    CDlgPreisanzeige dialog(true, scheme, nullptr);
    dialog.show();
    SaveScreenshot(dialog, "dialog158-preisanzeige");
    EXPECT_EQ(QStringLiteral("Preisanzeige"), dialog.windowTitle());
    // The dialog must be at least as wide as its title needs to show uncut.
    EXPECT_GE(dialog.width(), UncutTitleWidth(dialog.windowTitle()));
}

// Two parts. The socket's price 3.456 shows as "3.46". The cable's amount 2.5 with one decimal
// shows as "2.5".
UnitDataArray TwoParts()
{
    UnitData socket;
    socket.Amount = 5;
    socket.Producer = "Havek";
    socket.DiscountGroup = "12";
    socket.ArticleNr = "HVK001";
    socket.Description = "Steckdose";
    socket.ListPrice = 3.456;
    UnitData cable = socket;
    cable.Amount = 2.5;
    cable.AmountDecimals = 1;
    cable.ArticleNr = "NYM";
    cable.Description = "Leitung";
    cable.Producer = "FreiePosition";
    cable.DiscountGroup = "0";
    cable.ListPrice = 1;
    return {socket, cable};
}

TEST_F(ProjectDialogsTest, PartsListShowsOneRowPerPartWithColumnWidths)
{
    // Column widths as shares of 100: amount, article number, description, manufacturer with
    // group, price.
    CDlgProjektEinzelteile dialog(TwoParts(), false, {8, 15, 57, 10, 10}, scheme, nullptr);
    dialog.show();
    auto* list = Control<CColorListCtrl>(dialog, "List1001");
    EXPECT_EQ(QStringLiteral("Einzelteile des Projektes"), dialog.windowTitle());
    ASSERT_EQ(5, list->columnCount());
    EXPECT_EQ(QStringLiteral("Anzahl"), list->headerItem()->text(0));
    EXPECT_EQ(QStringLiteral("Einzelpreis"), list->headerItem()->text(4));
    ASSERT_EQ(2, list->topLevelItemCount());
    const QTreeWidgetItem* first = list->topLevelItem(0);
    EXPECT_EQ(QStringLiteral("5"), first->text(0));
    EXPECT_EQ(QStringLiteral("HVK001"), first->text(1));
    EXPECT_EQ(QStringLiteral("Steckdose"), first->text(2));
    EXPECT_EQ(QStringLiteral("Havek 12"), first->text(3));
    EXPECT_EQ(QStringLiteral("3.46"), first->text(4));
    // The amount column is right-aligned.
    EXPECT_TRUE(first->textAlignment(0) & Qt::AlignRight);
    EXPECT_EQ(QStringLiteral("2.5"), list->topLevelItem(1)->text(0));

    // Amount, manufacturer with group and price keep at least their share and are never cut, their titles
    // neither; the description gives them the room.
    const std::vector<int> shares = platform::ColumnPixelWidths({8, 15, 57, 10, 10}, list->viewport()->width());
    // The article-number column keeps exactly its share.
    EXPECT_EQ(shares[1], list->columnWidth(1));
    int total = 0;
    for (int column = 0; column < 5; ++column)
        total += list->columnWidth(column);
    // The columns still add up to the sum of the shares, so what columns 3 and 4 gain comes out of
    // the description.
    EXPECT_EQ(shares[0] + shares[1] + shares[2] + shares[3] + shares[4], total);
    for (const int column : {0, 3, 4}) {
        EXPECT_GE(list->columnWidth(column), shares[static_cast<std::size_t>(column)]) << column;
        EXPECT_GE(list->columnWidth(column), list->header()->sectionSizeHint(column)) << column;
    }
    // sizeHintForColumn is reached through QAbstractItemView, which declares it public.
    const QAbstractItemView& view = *list;
    EXPECT_GE(list->columnWidth(3), view.sizeHintForColumn(3));
    // Manufacturer and price need more than their share here, so both grow past it.
    EXPECT_GT(list->columnWidth(3), shares[3]);
    EXPECT_GT(list->columnWidth(4), shares[4]);
}

TEST_F(ProjectDialogsTest, PartsListUnderPriceModeEightShowsNoPrices)
{
    CDlgProjektEinzelteile dialog(TwoParts(), true, {8, 15, 57, 10, 10}, scheme, nullptr);
    auto* list = Control<CColorListCtrl>(dialog, "List1001");
    // With hidePrices the price column stays empty for every part.
    EXPECT_EQ(QString(), list->topLevelItem(0)->text(4));
    EXPECT_EQ(QString(), list->topLevelItem(1)->text(4));
}

// The dialogs as the program runs them, modally, from the project-information dialog down to the numbering
// dialog.
class MainDialogsTest : public ProjectDialogsTest {
protected:
    int priceSettingsRun = 0;
    std::vector<CProjectData*> numberingChanged;
    CProgramSettings settings;
    // Counts the price-settings runs and records each project passed to NumberingChanged.
    MainDialogs dialogs{{scheme, settings, "/opt/plavora", opener, [this] { ++priceSettingsRun; },
                         [this](CProjectData& changed) { numberingChanged.push_back(&changed); }}};
};

TEST_F(MainDialogsTest, NumberingChangedFromProjectInfoStaysWhenItIsCancelled)
{
    // The numbering dialog is confirmed with new rules, price settings are run, then the info
    // dialog is cancelled with a changed name.
    OnNextModalDialog([](QDialog& info) {
        OnNextModalDialog([](QDialog& numbering) {
            Control<QPlainTextEdit>(numbering, "Edit1051")->setPlainText(QStringLiteral("0;P##;1;1;."));
            Control<QPushButton>(numbering, "IDOK")->click();
        });
        Control<QPushButton>(info, "Button1033")->click();
        Control<QPushButton>(info, "Button1032")->click();
        Control<QLineEdit>(info, "Edit1063")->setText(QStringLiteral("discarded"));
        Control<QPushButton>(info, "IDCANCEL")->click();
    });
    // The rules and the single NumberingChanged call for this project stay, but the name typed
    // before Cancel does not reach the project.
    EXPECT_FALSE(dialogs.EditProjectInfo(project));

    EXPECT_EQ("P##", project.NumberingScheme.Rules.at(0).Format);
    ASSERT_EQ(1u, numberingChanged.size());
    EXPECT_EQ(&project, numberingChanged[0]);
    EXPECT_EQ(1, priceSettingsRun);
    EXPECT_EQ("", project.Name1);
}

TEST_F(MainDialogsTest, DialogsOpenCentredOnTheWindowBelowThem)
{
    // Away from the middle of the screen, where a dialog without its parent would open.
    QMainWindow main;
    // A window in the screen's corner, so a dialog centred on the screen would fail the check
    // below.
    main.setGeometry(0, 0, 560, 420);
    main.show();
    QPoint infoCentre;
    QPoint priceCentre;
    OnNextModalDialog([&](QDialog& info) {
        infoCentre = info.geometry().center();
        Control<QPushButton>(info, "IDCANCEL")->click();
    });
    dialogs.EditProjectInfo(project);
    OnNextModalDialog([&](QDialog& prices) {
        priceCentre = prices.geometry().center();
        Control<QPushButton>(prices, "IDCANCEL")->click();
    });
    int price = 0;
    bool withVat = false;
    dialogs.ChoosePriceDisplay(price, withVat);
    // Both dialogs must be centred on the main window, within 4 pixels.
    EXPECT_LE((priceCentre - main.geometry().center()).manhattanLength(), 4);
    EXPECT_LE((infoCentre - main.geometry().center()).manhattanLength(), 4);
}

TEST_F(MainDialogsTest, NumberingConfirmedUnchangedReportsNoChange)
{
    OnNextModalDialog([](QDialog& numbering) { Control<QPushButton>(numbering, "IDOK")->click(); });
    // OK with unchanged rules still returns true but calls no NumberingChanged.
    EXPECT_TRUE(dialogs.EditNumbering(project));
    EXPECT_TRUE(numberingChanged.empty());
}

TEST_F(MainDialogsTest, PriceDisplayAnswersTheChoice)
{
    OnNextModalDialog([](QDialog& prices) {
        Control<QCheckBox>(prices, "Check1111")->setChecked(true);
        Control<QPushButton>(prices, "Button1135")->click();
    });
    int price = 0;
    bool withVat = false;
    EXPECT_TRUE(dialogs.ChoosePriceDisplay(price, withVat));
    EXPECT_EQ(1, price);
    EXPECT_TRUE(withVat);

    OnNextModalDialog([](QDialog& prices) { Control<QPushButton>(prices, "IDCANCEL")->click(); });
    // Cancel must leave the caller's price untouched.
    price = 7;
    EXPECT_FALSE(dialogs.ChoosePriceDisplay(price, withVat));
    EXPECT_EQ(7, price);
}

TEST_F(MainDialogsTest, PartsListTakesTheWidthsOfTheSettings)
{
    settings.ColumnWidths1 = {10, 10, 10, 10, 60};
    OnNextModalDialog([](QDialog& parts) {
        auto* list = Control<CColorListCtrl>(parts, "List1001");
        // The price column gets 60 % of the viewport, truncated: a 500-pixel viewport gives 300.
        EXPECT_EQ(static_cast<int>(60 * (list->viewport()->width() * 0.01)), list->columnWidth(4));
        Control<QPushButton>(parts, "IDCANCEL")->click();
    });
    dialogs.ShowProjectParts(TwoParts(), false);
}

} // namespace
