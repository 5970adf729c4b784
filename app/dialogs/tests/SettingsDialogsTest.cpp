/*
 * Tests that drive the price-factor, address and defaults settings dialogs through their named
 * controls. They check what each dialog shows and what OK or Cancel leave in the settings objects
 * and in the INI files. Each fixture points its settings at a fresh SettingsFolder, so files that
 * OK writes can be read back with IniFile and checked directly. Messages that the dialogs report
 * are read from the fixture's ScriptedMessages through Shown(), even though no dialog is handed
 * that object. The last test runs the same dialogs modally through MainDialogs, driving each one
 * with an OnNextModalDialog handler.
 */
#include "app/dialogs/DlgPropertyAnschriften.h"
#include "app/dialogs/DlgPropertyPreise.h"
#include "app/dialogs/DlgPropertyVorgaben.h"
#include "app/dialogs/MainDialogs.h"
#include "app/dialogs/tests/DialogTestSupport.h"
#include "core/colors/ColorScheme.h"
#include "core/dialogs/NumberingHelp.h"
#include "core/dialogs/tests/DiscountEntries.h"
#include "core/dialogs/tests/SettingsFolder.h"
#include "core/prices/DiscountSettings.h"
#include "core/settings/ProgramSettings.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/color/ColorListCtrl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PriceDialogTest : public ::testing::Test {
protected:
    PriceDialogTest()
    {
        // Later tests expect FillTestDiscounts to leave EURfactor 1.95583 and NotEUR 1, and
        // Entries[0] to be Jurn with EK 0.5, even though the list shows Havek in row 0.
        discounts.SetLocation(folder.Path(), "Discounts.ini");
        FillTestDiscounts(discounts, 1, 1.95583);
    }

    // Reads the key from Discounts.ini on disk, so a test sees what OK really saved rather than
    // only the in-memory CDiscountSettings.
    std::string Value(std::string_view section, std::string_view key) const
    {
        return platform::IniFile::ReadString(discounts.DiscountsPath(), section, key);
    }

    static void Select(CColorListCtrl& list, std::initializer_list<int> rows)
    {
        // The selection is cleared first, so that exactly the given rows end up selected and none
        // are left over from an earlier call.
        list.clearSelection();
        for (const int row : rows)
            list.topLevelItem(row)->setSelected(true);
    }

    SettingsFolder folder;
    CColorScheme scheme;
    platform::ScriptedMessages messages;
    CDiscountSettings discounts;
    // These are percentages of the viewport width, one for each of the six list columns; the first
    // test checks column 2 against its 20.
    const std::vector<int> widths{13, 7, 20, 20, 20, 20};
};

TEST_F(PriceDialogTest, ShowsTheTableSortedAndTheGeneralValues)
{
    CDlgPropertyPreise dialog(discounts, widths, scheme, nullptr);
    dialog.show();
    EXPECT_EQ(QStringLiteral("Einstellungen - Globale Kalkulationsfaktoren"), dialog.windowTitle());
    auto* list = Control<CColorListCtrl>(dialog, "List1008");
    ASSERT_EQ(6, list->columnCount());
    EXPECT_EQ(QStringLiteral("Verkaufspreis 3"), list->headerItem()->text(5));
    ASSERT_EQ(3, list->topLevelItemCount());
    EXPECT_EQ(QStringLiteral("Havek"), list->topLevelItem(0)->text(0));
    EXPECT_EQ(QStringLiteral("0.60 x Listenpreis"), list->topLevelItem(0)->text(2));
    EXPECT_EQ(QStringLiteral("1.30 x Einkaufspreis"), list->topLevelItem(0)->text(3));
    EXPECT_EQ(QStringLiteral("Falbor"), list->topLevelItem(2)->text(0));
    // The width is the percentage times one hundredth of the viewport width, truncated to an int;
    // for example, a 500-pixel viewport gives 20 × 5 = 100.
    EXPECT_EQ(static_cast<int>(20 * (list->viewport()->width() * 0.01)), list->columnWidth(2));

    // The tax is shown with two decimals, while the conversion factor below keeps all of its
    // digits.
    EXPECT_EQ(QStringLiteral("19.00"), Control<QLineEdit>(dialog, "Edit1074")->text());
    EXPECT_EQ(QStringLiteral("EUR"), Control<QLineEdit>(dialog, "Edit1075")->text());
    EXPECT_TRUE(Control<QCheckBox>(dialog, "Check1030")->isChecked());
    EXPECT_EQ(QStringLiteral("1.95583"), Control<QLineEdit>(dialog, "Edit1096")->text());
    // The factor field is enabled because the conversion box starts checked, which follows from
    // NotEUR 1.
    EXPECT_TRUE(Control<QLineEdit>(dialog, "Edit1096")->isEnabled());
    for (const char* combo : {"Combo1100", "Combo1101", "Combo1102"}) {
        EXPECT_EQ(0, Control<CColorComboBox>(dialog, combo)->currentIndex());
        EXPECT_EQ(QStringLiteral("Listenpreis"), Control<CColorComboBox>(dialog, combo)->itemText(1));
    }
}

TEST_F(PriceDialogTest, SetFactorsOfSelectedRowsThenOkWritesDiscountsIni)
{
    CDlgPropertyPreise dialog(discounts, widths, scheme, nullptr);
    auto* list = Control<CColorListCtrl>(dialog, "List1008");

    // Button1019 writes Edit1090 into column 2 of the selected rows only, so row 1 keeps its 0.50.
    Select(*list, {0, 2});
    Control<QLineEdit>(dialog, "Edit1090")->setText(QStringLiteral("0.75"));
    Control<QPushButton>(dialog, "Button1019")->click();
    EXPECT_EQ(QStringLiteral("0.75 x Listenpreis"), list->topLevelItem(0)->text(2));
    EXPECT_EQ(QStringLiteral("0.50 x Listenpreis"), list->topLevelItem(1)->text(2));
    EXPECT_EQ(QStringLiteral("0.75 x Listenpreis"), list->topLevelItem(2)->text(2));

    Select(*list, {1});
    Control<QLineEdit>(dialog, "Edit1105")->setText(QStringLiteral("2"));
    // Index 1 of the basis combo is Listenpreis; the INI stores that index as VK2Basis "1".
    Control<CColorComboBox>(dialog, "Combo1101")->setCurrentIndex(1);
    Control<QPushButton>(dialog, "Button1021")->click();
    EXPECT_EQ(QStringLiteral("2.00 x Listenpreis"), list->topLevelItem(1)->text(4));

    // A comma is accepted as the decimal separator, so "19,5" becomes 19.5.
    Control<QLineEdit>(dialog, "Edit1074")->setText(QStringLiteral("19,5"));
    Control<QLineEdit>(dialog, "Edit1075")->setText(QStringLiteral("CHF"));
    Control<QLineEdit>(dialog, "Edit1096")->setText(QStringLiteral("1.1"));
    Control<QPushButton>(dialog, "IDOK")->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());

    EXPECT_EQ(19.5, discounts.Tax);
    EXPECT_EQ("CHF", discounts.Currency);
    EXPECT_EQ(1.1, discounts.EURfactor);
    // The INI holds numbers with six decimals. DISCOUNT0 is Havek, row 0 of the list, so the
    // sections follow the list's row order rather than the order of Entries.
    EXPECT_EQ("19.500000", Value("GENERAL", "Tax"));
    EXPECT_EQ("1.100000", Value("GENERAL", "EURfactor"));
    EXPECT_EQ("Havek", Value("DISCOUNT0", "Producer"));
    EXPECT_EQ("0.750000", Value("DISCOUNT0", "EK"));
    EXPECT_EQ("Jurn", Value("DISCOUNT1", "Producer"));
    EXPECT_EQ("2.000000", Value("DISCOUNT1", "VK2"));
    EXPECT_EQ("1", Value("DISCOUNT1", "VK2Basis"));
    EXPECT_EQ("0.750000", Value("DISCOUNT2", "EK"));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PriceDialogTest, FactorWithACommaIsTakenAndTextThatIsNoNumberRefused)
{
    CDlgPropertyPreise dialog(discounts, widths, scheme, nullptr);
    auto* list = Control<CColorListCtrl>(dialog, "List1008");
    Select(*list, {0});
    // The comma is accepted for row factors as well as for the general fields.
    Control<QLineEdit>(dialog, "Edit1095")->setText(QStringLiteral("1,35"));
    Control<QPushButton>(dialog, "Button1020")->click();
    EXPECT_EQ(QStringLiteral("1.35 x Einkaufspreis"), list->topLevelItem(0)->text(3));
    EXPECT_TRUE(messages.Shown().empty());

    // Each case gives the edit, the text it refuses, the button that checks that edit, and the
    // field name expected in the message; empty text is refused too.
    const struct {
        const char* edit;
        const char* text;
        const char* button;
        const char* name;
    } refused[] = {
        {"Edit1090", "abc", "Button1019", "Einkaufspreis"},
        {"Edit1109", "", "Button1022", "Verkaufspreis 3"},
        {"Edit1074", "19%", "IDOK", "MwSt."},
        {"Edit1096", "1.2.3", "IDOK", "W\xE4hrungsumrechnung"},
    };
    // The dialog is shown so that focus moves and its visibility after a refusal can be checked.
    dialog.show();
    for (const auto& c : refused) {
        // The messages are cleared for each case, so exactly one message is expected per refusal.
        messages.Clear();
        Control<QLineEdit>(dialog, c.edit)->setText(QString::fromLatin1(c.text));
        Control<QPushButton>(dialog, c.button)->click();
        ASSERT_EQ(1u, messages.Shown().size()) << c.edit;
        EXPECT_EQ("Bitte im Feld '" + std::string(c.name) + "' eine Zahl wie 12.50 eingeben.",
                  messages.Shown()[0].text);
        EXPECT_EQ(Control<QLineEdit>(dialog, c.edit), dialog.focusWidget()) << c.edit;
        EXPECT_TRUE(dialog.isVisible()) << c.edit;
        // A valid value is put back so that the next case's button fails only on its own field;
        // without this, the MwSt. text "19%" would block the IDOK of the conversion case first.
        Control<QLineEdit>(dialog, c.edit)->setText(QStringLiteral("2"));
    }
    // Refused buttons left the rows unchanged, and since OK never passed its checks, no file was
    // written.
    EXPECT_EQ(QStringLiteral("1.35 x Einkaufspreis"), list->topLevelItem(0)->text(3));
    EXPECT_EQ(QStringLiteral("0.60 x Listenpreis"), list->topLevelItem(0)->text(2));
    EXPECT_FALSE(std::filesystem::exists(discounts.DiscountsPath()));
}

TEST_F(PriceDialogTest, SelectedRowStaysReadable)
{
    CDlgPropertyPreise dialog(discounts, widths, scheme, nullptr);
    dialog.show();
    auto* list = Control<CColorListCtrl>(dialog, "List1008");
    Select(*list, {1});
    // Focus on the list makes it paint with the Active palette group that the colours below are
    // taken from.
    list->setFocus();
    const QRect row = list->visualItemRect(list->topLevelItem(1));
    // The grab is converted to RGB32 so that its pixels can be compared with the palette colours.
    const QImage image = list->viewport()->grab(row).toImage().convertToFormat(QImage::Format_RGB32);
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor text = list->palette().color(QPalette::Active, QPalette::HighlightedText);
    // The row is drawn in the selection's colour, its text in the selection's text colour on it.
    EXPECT_GT(CountPixelsNear(image, image.rect(), highlight, 8), image.width() * image.height() / 2);
    // More than 20 pixels near the highlighted-text colour count as readable text; the wider
    // tolerance of 24 allows for softened glyph edges.
    EXPECT_GT(CountPixelsNear(image, image.rect(), text, 24), 20);
}

TEST_F(PriceDialogTest, SellingFactorWithoutBasisShowsMessage4014)
{
    CDlgPropertyPreise dialog(discounts, widths, scheme, nullptr);
    auto* list = Control<CColorListCtrl>(dialog, "List1008");
    Select(*list, {0});
    Control<QLineEdit>(dialog, "Edit1095")->setText(QStringLiteral("9"));
    // Index -1 leaves no price basis chosen for the factor that Button1020 applies to column 3.
    Control<CColorComboBox>(dialog, "Combo1100")->setCurrentIndex(-1);
    Control<QPushButton>(dialog, "Button1020")->click();
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Keine Preisbasis ausgew\xE4hlt!", messages.Shown()[0].text);
    // After the message, row 0 still shows its earlier factor.
    EXPECT_EQ(QStringLiteral("1.30 x Einkaufspreis"), list->topLevelItem(0)->text(3));
}

TEST_F(PriceDialogTest, UncheckingConversionStoresFactorOne)
{
    CDlgPropertyPreise dialog(discounts, widths, scheme, nullptr);
    // Unchecking disables the factor field and resets its text to "1.0", so OK stores NotEUR 0 and
    // factor 1.
    Control<QCheckBox>(dialog, "Check1030")->setChecked(false);
    EXPECT_FALSE(Control<QLineEdit>(dialog, "Edit1096")->isEnabled());
    EXPECT_EQ(QStringLiteral("1.0"), Control<QLineEdit>(dialog, "Edit1096")->text());
    Control<QPushButton>(dialog, "IDOK")->click();
    EXPECT_EQ(0, discounts.NotEUR);
    EXPECT_EQ(1.0, discounts.EURfactor);
    EXPECT_EQ("0", Value("GENERAL", "NotEUR"));
}

TEST_F(PriceDialogTest, ConfirmingWithoutChangeKeepsTheConversionFactor)
{
    CDlgPropertyPreise dialog(discounts, widths, scheme, nullptr);
    // The shown text "1.95583" converts back without loss, and the INI then holds it as
    // "1.955830".
    Control<QPushButton>(dialog, "IDOK")->click();
    EXPECT_EQ(1.95583, discounts.EURfactor);
    EXPECT_EQ(1, discounts.NotEUR);
    EXPECT_EQ("1.955830", Value("GENERAL", "EURfactor"));
}

TEST_F(PriceDialogTest, CancelChangesNothing)
{
    CDlgPropertyPreise dialog(discounts, widths, scheme, nullptr);
    // Cancel discards both the row edits and the tax. Entries keep their stored order, with Jurn
    // at index 0, and no file is created.
    Select(*Control<CColorListCtrl>(dialog, "List1008"), {0, 1, 2});
    Control<QLineEdit>(dialog, "Edit1090")->setText(QStringLiteral("9"));
    Control<QPushButton>(dialog, "Button1019")->click();
    Control<QLineEdit>(dialog, "Edit1074")->setText(QStringLiteral("7"));
    Control<QPushButton>(dialog, "IDCANCEL")->click();
    EXPECT_EQ(19.0, discounts.Tax);
    EXPECT_EQ(0.5, discounts.Entries[0].EK);
    EXPECT_EQ("Jurn", discounts.Entries[0].Producer);
    EXPECT_FALSE(std::filesystem::exists(discounts.DiscountsPath()));
}

TEST_F(PriceDialogTest, DiscountsIniThatCannotBeWrittenIsReported)
{
    // MissingFolder() points at a folder that does not exist, so saving fails and is reported as a
    // message.
    discounts.SetLocation(folder.MissingFolder(), "Discounts.ini");
    CDlgPropertyPreise dialog(discounts, widths, scheme, nullptr);
    Control<QPushButton>(dialog, "IDOK")->click();
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_NE(std::string::npos, messages.Shown()[0].text.find("kann nicht gespeichert werden"));
}

class BaseIniDialogTest : public ::testing::Test {
protected:
    BaseIniDialogTest() { settings.SetLocation(folder.Path(), "Base.ini"); }

    std::string Value(std::string_view section, std::string_view key) const
    {
        return platform::IniFile::ReadString(settings.FilePath(), section, key);
    }

    SettingsFolder folder;
    CColorScheme scheme;
    platform::ScriptedMessages messages;
    CProgramSettings settings;
};

TEST_F(BaseIniDialogTest, AddressesOkWritesBaseIni)
{
    settings.CompanyName1 = "Elektro Quelm";
    settings.SupplierCustomernumber = "K-1";
    CDlgPropertyAnschriften dialog(settings, scheme, nullptr);
    EXPECT_EQ(QStringLiteral("Einstellungen - Anschriften"), dialog.windowTitle());
    EXPECT_EQ(QStringLiteral("Elektro Quelm"), Control<QLineEdit>(dialog, "Edit1073")->text());
    EXPECT_EQ(QStringLiteral("K-1"), Control<QLineEdit>(dialog, "Edit1077")->text());
    // Checks the edits against a long company name, "Mürtel Elektro GmbH & Co. KG".
    ExpectEditsShowWhole(dialog, QStringLiteral("Mürtel Elektro GmbH & Co. KG"));

    Control<QLineEdit>(dialog, "Edit1075")->setText(QStringLiteral("Hauptstraße 5"));
    Control<QLineEdit>(dialog, "Edit1080")->setText(QStringLiteral("Hamburg"));
    Control<QPushButton>(dialog, "IDOK")->click();

    // The settings hold Latin-1 bytes, with ß as 0xDF. The literal is split so that the following
    // 'e' is not read as a further hex digit of the escape.
    EXPECT_EQ("Hauptstra\xDF" "e 5", settings.CompanyStreet);
    EXPECT_EQ("Hamburg", settings.SupplierCity);
    // Name1 was set before the dialog opened and was not edited, yet it is still written on OK.
    EXPECT_EQ("Elektro Quelm", Value("COMPANYADDRESS", "Name1"));
    EXPECT_EQ("Hauptstra\xDF" "e 5", Value("COMPANYADDRESS", "Street"));
    EXPECT_EQ("Hamburg", Value("SUPPLIERADDRESS", "City"));
    EXPECT_EQ("K-1", Value("SUPPLIERADDRESS", "Customernumber"));
}

TEST_F(BaseIniDialogTest, AddressesCancelChangesNothing)
{
    CDlgPropertyAnschriften dialog(settings, scheme, nullptr);
    Control<QLineEdit>(dialog, "Edit1073")->setText(QStringLiteral("X"));
    Control<QPushButton>(dialog, "IDCANCEL")->click();
    EXPECT_EQ("", settings.CompanyName1);
    EXPECT_FALSE(std::filesystem::exists(settings.FilePath()));
}

TEST_F(BaseIniDialogTest, DefaultsShowListAndPurchaseAsPurchasePrice)
{
    // Mode 11 is shown at combo index 0 and saved as 10, so 11 and 10 share the purchase-price
    // entry.
    settings.StandardPriceMode = 11;
    settings.SimplePriceModeSwitch = 1;
    // Window size 3 is shown as "800 x 600 Pixel".
    settings.WindowSize = 3;
    CDlgPropertyVorgaben dialog(settings, scheme, nullptr);
    EXPECT_EQ(QStringLiteral("Einstellungen - Vorgaben"), dialog.windowTitle());
    auto* price = Control<CColorComboBox>(dialog, "Combo1104");
    ASSERT_EQ(4, price->count());
    EXPECT_EQ(QStringLiteral("ohne Preis"), price->itemText(3));
    EXPECT_EQ(0, price->currentIndex());
    EXPECT_TRUE(Control<QCheckBox>(dialog, "Check1111")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(dialog, "Check1105")->isChecked());
    EXPECT_EQ(QStringLiteral("800 x 600 Pixel"), Control<CColorComboBox>(dialog, "Combo1106")->currentText());

    Control<QPushButton>(dialog, "IDOK")->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(10, settings.StandardPriceMode);
    EXPECT_EQ("10", Value("GENERAL", "StandardPriceMode"));
    EXPECT_EQ("1", Value("GENERAL", "SimplePriceModeSwitch"));
    EXPECT_EQ("3", Value("GENERAL", "WindowSize"));
}

TEST_F(BaseIniDialogTest, DefaultsChangedAndConfirmed)
{
    CDlgPropertyVorgaben dialog(settings, scheme, nullptr);
    // Index 1 is saved as mode 12, and window-size index 0 is saved as 0.
    Control<CColorComboBox>(dialog, "Combo1104")->setCurrentIndex(1);
    Control<QCheckBox>(dialog, "Check1111")->setChecked(true);
    Control<CColorComboBox>(dialog, "Combo1106")->setCurrentIndex(0);
    Control<QPushButton>(dialog, "IDOK")->click();
    EXPECT_EQ(12, settings.StandardPriceMode);
    EXPECT_EQ(0, settings.SimplePriceModeSwitch);
    EXPECT_EQ(0, settings.WindowSize);
    EXPECT_EQ("12", Value("GENERAL", "StandardPriceMode"));
}

TEST_F(BaseIniDialogTest, DefaultsWithAStoredWindowSizeOutOfRangeCanBeConfirmed)
{
    // A window size of 12 and a mode of -3 are out of range; the dialog shows "Normal" for the
    // size and saves 1, and it closes without a message.
    settings.WindowSize = 12;
    settings.StandardPriceMode = -3;
    CDlgPropertyVorgaben dialog(settings, scheme, nullptr);
    dialog.show();
    EXPECT_EQ(QStringLiteral("Normal"), Control<CColorComboBox>(dialog, "Combo1106")->currentText());
    Control<QPushButton>(dialog, "IDOK")->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(1, settings.WindowSize);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(BaseIniDialogTest, DefaultsWithoutSelectionStayOpenAfterAnInternalError)
{
    // With no window size selected, OK reports a "Programmfehler" message that names the dialog's
    // file, keeps the dialog open and saves nothing. The rfind at position 0 is a starts-with
    // check.
    settings.StandardPriceMode = 4;
    CDlgPropertyVorgaben dialog(settings, scheme, nullptr);
    dialog.show();
    Control<CColorComboBox>(dialog, "Combo1106")->setCurrentIndex(-1);
    Control<QPushButton>(dialog, "IDOK")->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ(0u, messages.Shown()[0].text.rfind("Programmfehler: Datei:DlgPropertyVorgaben", 0));
    EXPECT_EQ(4, settings.StandardPriceMode);
    EXPECT_FALSE(std::filesystem::exists(settings.FilePath()));
}

TEST_F(BaseIniDialogTest, BaseIniThatCannotBeWrittenIsReported)
{
    // The folder for Base.ini does not exist, so writing fails and a message is expected.
    settings.SetLocation(folder.MissingFolder(), "Base.ini");
    CDlgPropertyVorgaben dialog(settings, scheme, nullptr);
    Control<QPushButton>(dialog, "IDOK")->click();
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_NE(std::string::npos, messages.Shown()[0].text.find("kann nicht gespeichert werden"));
}

// The settings dialogs as the application's commands run them, modally.
TEST_F(BaseIniDialogTest, CommandsRunTheDialogsModally)
{
    // This opener never opens anything; it only satisfies MainDialogs' constructor.
    struct NoOpener : DocumentOpener {
        bool Open(const std::filesystem::path&) override { return false; }
    } opener;
    MainDialogs dialogs({scheme, settings, folder.Path(), opener, [] {}, [](CProjectData&) {}});

    // The handler is registered before the command runs, so it can fill in and close the dialog
    // that the command opens modally.
    OnNextModalDialog([](QDialog& addresses) {
        Control<QLineEdit>(addresses, "Edit1085")->setText(QStringLiteral("12/345"));
        Control<QPushButton>(addresses, "IDOK")->click();
    });
    EXPECT_TRUE(dialogs.EditAddresses(settings));
    EXPECT_EQ("12/345", Value("COMPANYADDRESS", "Taxnumber"));

    OnNextModalDialog([](QDialog& defaults) { Control<QPushButton>(defaults, "IDCANCEL")->click(); });
    EXPECT_FALSE(dialogs.EditDefaults(settings));

    // This CDiscountSettings gets no test entries, and its file goes into the same test folder.
    CDiscountSettings discounts;
    discounts.SetLocation(folder.Path(), "Discounts.ini");
    OnNextModalDialog([](QDialog& prices) {
        Control<QLineEdit>(prices, "Edit1074")->setText(QStringLiteral("7"));
        Control<QPushButton>(prices, "IDOK")->click();
    });
    EXPECT_TRUE(dialogs.EditPriceSettings(discounts));
    EXPECT_EQ(7.0, discounts.Tax);
    EXPECT_EQ("7.000000", platform::IniFile::ReadString(discounts.DiscountsPath(), "GENERAL", "Tax"));
}

} // namespace
