/*
 * Tests the form behind the price settings dialog, built from discount settings kept in an INI
 * file inside a fresh folder for each test. The form shows tax, currency, conversion and factor as
 * texts and lists the discount entries sorted. It sets a factor on selected rows, with the price
 * basis taken from a combo item. Store writes the edits back into the settings and the file.
 * Messages are recorded by ScriptedMessages, whose Shown() the tests inspect.
 */
#include "core/dialogs/PriceSettingsForm.h"

#include "core/dialogs/tests/DiscountEntries.h"
#include "core/dialogs/tests/SettingsFolder.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

class PriceSettingsFormTest : public ::testing::Test {
protected:
    // Every test starts from the three test discounts written to Discounts.ini in its own folder.
    PriceSettingsFormTest()
    {
        settings.SetLocation(folder.Path(), "Discounts.ini");
        FillTestDiscounts(settings, 0, 1.0);
    }

    // Reads a key back from the file on disk, so the tests check what Store wrote there and not
    // only what it left in memory.
    std::string Value(std::string_view section, std::string_view key) const
    {
        return platform::IniFile::ReadString(settings.DiscountsPath(), section, key);
    }

    SettingsFolder folder;
    platform::ScriptedMessages messages;
    CDiscountSettings settings;
};

TEST_F(PriceSettingsFormTest, ShowsTheSettingsSorted)
{
    const PriceSettingsForm form(settings);
    EXPECT_EQ("19.00", form.TaxText);
    EXPECT_EQ("EUR", form.Currency);
    EXPECT_FALSE(form.Conversion());
    // With conversion off the factor shows as "1.0"; with conversion on it shows four decimals, as
    // in "2.0000".
    EXPECT_EQ("1.0", form.FactorText);
    ASSERT_EQ(3u, form.Entries().size());
    EXPECT_EQ("Havek", form.Entries()[0].Producer);
    EXPECT_EQ("Jurn", form.Entries()[1].Producer);
    // Sorted display order: Havek, then Jurn, then Falbor, whose discount group "0" sorts last.
    EXPECT_EQ("Falbor", form.Entries()[2].Producer); // group "0" last
}

TEST_F(PriceSettingsFormTest, ConversionShowsItsFactor)
{
    settings.NotEUR = 1;
    settings.EURfactor = 2.0;
    const PriceSettingsForm form(settings);
    EXPECT_TRUE(form.Conversion());
    EXPECT_EQ("2.0000", form.FactorText);
}

TEST_F(PriceSettingsFormTest, SetWithoutSelectedRowsChangesNothing)
{
    PriceSettingsForm form(settings);
    const auto before = form.Entries();
    // An empty selection leaves every row as it was, yet still returns true, for any column and
    // any basis item.
    EXPECT_TRUE(form.SetFactor(FactorColumn::Purchase, {}, "0.9", kPurchaseBasisItem));
    EXPECT_TRUE(form.SetFactor(FactorColumn::Selling1, {}, "2", kListBasisItem));
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(DiscountRowTexts(before[i]), DiscountRowTexts(form.Entries()[i]));
    }
}

TEST_F(PriceSettingsFormTest, PurchaseFactorGoesToEverySelectedRowOfAnyProducer)
{
    PriceSettingsForm form(settings);
    // Index 7 lies past the three rows; the call still succeeds and shows no message. A purchase
    // factor needs no basis item: row 2 gets EKBasis 1 although the combo passes -1, and row 1
    // keeps its 0.5.
    EXPECT_TRUE(form.SetFactor(FactorColumn::Purchase, {0, 2, 7}, "0.75", -1));
    EXPECT_EQ(0.75, form.Entries()[0].EK);
    EXPECT_EQ(0.5, form.Entries()[1].EK);
    EXPECT_EQ(0.75, form.Entries()[2].EK);
    EXPECT_EQ(1, form.Entries()[2].EKBasis);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PriceSettingsFormTest, SellingFactorTakesTheBasisOfItsCombo)
{
    PriceSettingsForm form(settings);
    // kListBasisItem stores basis 1 and kPurchaseBasisItem basis 2; the unparsable text "abc"
    // stores factor 0.0 together with its basis.
    EXPECT_TRUE(form.SetFactor(FactorColumn::Selling1, {0}, "1.25", kListBasisItem));
    EXPECT_TRUE(form.SetFactor(FactorColumn::Selling2, {0}, "1.5", kPurchaseBasisItem));
    EXPECT_TRUE(form.SetFactor(FactorColumn::Selling3, {1}, "abc", kListBasisItem));
    EXPECT_EQ(1.25, form.Entries()[0].VK1);
    EXPECT_EQ(1, form.Entries()[0].VK1Basis);
    EXPECT_EQ(1.5, form.Entries()[0].VK2);
    EXPECT_EQ(2, form.Entries()[0].VK2Basis);
    EXPECT_EQ(0.0, form.Entries()[1].VK3);
    EXPECT_EQ(1, form.Entries()[1].VK3Basis);
}

TEST_F(PriceSettingsFormTest, SellingFactorWithoutBasisIsRefused)
{
    PriceSettingsForm form(settings);
    // A selling column with basis -1 is refused: VK2 stays 1.4 and exactly one message is shown.
    EXPECT_FALSE(form.SetFactor(FactorColumn::Selling2, {0}, "3", -1));
    EXPECT_EQ(1.4, form.Entries()[0].VK2);
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Keine Preisbasis ausgew\xE4hlt!", messages.Shown()[0].text);
}

TEST_F(PriceSettingsFormTest, StoreWritesTableInDisplayOrderAndTheEdits)
{
    PriceSettingsForm form(settings);
    // "19,5" with a comma is read as 19.5; Store returns 1 when the file was written.
    form.TaxText = "19,5";
    form.Currency = "CHF";
    form.SetConversion(true);
    form.FactorText = "1.5";
    EXPECT_EQ(1, form.Store(settings));

    EXPECT_EQ(19.5, settings.Tax);
    EXPECT_EQ("CHF", settings.Currency);
    EXPECT_EQ(1, settings.NotEUR);
    EXPECT_EQ(1.5, settings.EURfactor);
    ASSERT_EQ(3u, settings.Entries.size());
    EXPECT_EQ("Havek", settings.Entries[0].Producer);

    // Doubles are written with six decimals, together with the entry count. Entries are numbered
    // DISCOUNTn in display order, so Falbor becomes DISCOUNT2.
    EXPECT_EQ("19.500000", Value("GENERAL", "Tax"));
    EXPECT_EQ("CHF", Value("GENERAL", "Currency"));
    EXPECT_EQ("1", Value("GENERAL", "NotEUR"));
    EXPECT_EQ("1.500000", Value("GENERAL", "EURfactor"));
    EXPECT_EQ("3", Value("GENERAL", "NrOfDiscounts"));
    EXPECT_EQ("Havek", Value("DISCOUNT0", "Producer"));
    EXPECT_EQ("Falbor", Value("DISCOUNT2", "Producer"));
    EXPECT_EQ("0", Value("DISCOUNT2", "DiscountGroup"));
}

TEST_F(PriceSettingsFormTest, ConversionOffStoresFactorOneWhateverTheEditHeld)
{
    settings.NotEUR = 1;
    settings.EURfactor = 2.0;
    PriceSettingsForm form(settings);
    form.FactorText = "3.0";
    // Switching conversion off resets the factor text to "1.0". Store then writes NotEUR 0 and
    // factor 1.0 even though the edit is changed to "4.0" afterwards.
    form.SetConversion(false);
    EXPECT_EQ("1.0", form.FactorText);
    form.FactorText = "4.0";
    form.Store(settings);
    EXPECT_EQ(0, settings.NotEUR);
    EXPECT_EQ(1.0, settings.EURfactor);
    EXPECT_EQ("0", Value("GENERAL", "NotEUR"));
}

TEST_F(PriceSettingsFormTest, ConfirmingUnchangedKeepsFactorAndVatExactly)
{
    settings.NotEUR = 1;
    settings.EURfactor = 1.95583;
    settings.Tax = 7.125;
    // Storing an untouched form must keep 1.95583 and 7.125 exactly, rather than rounding them
    // through their shown texts of four and two decimals.
    PriceSettingsForm(settings).Store(settings);
    EXPECT_EQ(1.95583, settings.EURfactor);
    EXPECT_EQ(7.125, settings.Tax);
    EXPECT_EQ(1, settings.NotEUR);
}

TEST_F(PriceSettingsFormTest, FileThatCannotBeWrittenIsReported)
{
    // A missing folder makes the write fail: Store returns 0, the in-memory tax already holds 16,
    // and one message containing "kann nicht gespeichert werden" is shown.
    settings.SetLocation(folder.MissingFolder(), "Discounts.ini");
    PriceSettingsForm form(settings);
    form.TaxText = "16";
    EXPECT_EQ(0, form.Store(settings));
    EXPECT_EQ(16.0, settings.Tax);
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_NE(std::string::npos, messages.Shown()[0].text.find("kann nicht gespeichert werden"));
}

} // namespace
