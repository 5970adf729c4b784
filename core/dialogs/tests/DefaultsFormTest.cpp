/*
 * Tests loading the defaults form from the program settings and storing it back into Base.ini. A
 * fixture points the settings at a test folder, records the messages shown and reads the written
 * GENERAL section directly. The cases cover the combo items' texts, the mapping of price mode bits
 * to items, the window size fallback, internal errors on invalid items and a file that cannot be
 * written.
 */
#include "core/dialogs/DefaultsForm.h"

#include "core/dialogs/tests/SettingsFolder.h"
#include "core/settings/ProgramSettings.h"
#include "core/strings/MainStrings.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

class DefaultsFormTest : public ::testing::Test {
protected:
    // Points every test's settings at Base.ini in the fixture's folder, which Value then reads
    // back.
    DefaultsFormTest() { settings.SetLocation(folder.Path(), "Base.ini"); }

    std::string Value(std::string_view key) const
    {
        return platform::IniFile::ReadString(settings.FilePath(), "GENERAL", key);
    }

    SettingsFolder folder;
    platform::ScriptedMessages messages;
    CProgramSettings settings;
};

TEST_F(DefaultsFormTest, ItemTexts)
{
    std::vector<std::string> prices;
    for (const int id : PriceItemTextIds())
        prices.push_back(LoadMainString(id));
    EXPECT_EQ((std::vector<std::string>{"Einkaufspreis", "Verkaufspreis", "Listenpreis", "ohne Preis"}), prices);

    std::vector<std::string> sizes;
    for (const int id : WindowSizeItemTextIds())
        sizes.push_back(LoadMainString(id));
    EXPECT_EQ((std::vector<std::string>{"Maximiert", "Normal", "640 x 480 Pixel", "800 x 600 Pixel",
                                        "1024 x 768 Pixel", "1280 x 1024 Pixel", "1600 x 1200 Pixel"}),
              sizes);
}

TEST_F(DefaultsFormTest, PriceItemOfTheFirstPriceBit)
{
    // Bit 2 (purchase), bit 4 (selling) and bit 1 (list price) are checked in that order, and bit
    // 8 is the VAT. Example: 5 = 4 + 1 has the selling bit, so item 1; 16 has none of them, so
    // item 3.
    const struct {
        int mode;
        int item;
        bool vat;
    } cases[] = {{2, 0, false}, {3, 0, false}, {7, 0, false}, {4, 1, false}, {5, 1, false}, {1, 2, false},
                 {9, 2, true},  {10, 0, true}, {12, 1, true},  {0, 3, false}, {8, 3, true},  {16, 3, false}};
    for (const auto& c : cases) {
        settings.StandardPriceMode = c.mode;
        const DefaultsForm form = LoadDefaultsForm(settings);
        EXPECT_EQ(c.item, form.PriceItem) << c.mode;
        EXPECT_EQ(c.vat, form.WithVat) << c.mode;
    }
}

// Mode 3 carries both the list and purchase bits; loading picks purchase, so storing keeps only
// bit 2, and 11 = 8 + 2 + 1 becomes 10.
TEST_F(DefaultsFormTest, ListAndPurchaseBitsAreStoredAsPurchasePrice)
{
    settings.StandardPriceMode = 3;
    EXPECT_EQ(1, StoreDefaultsForm(LoadDefaultsForm(settings), settings));
    EXPECT_EQ(2, settings.StandardPriceMode);

    settings.StandardPriceMode = 11;
    StoreDefaultsForm(LoadDefaultsForm(settings), settings);
    EXPECT_EQ(10, settings.StandardPriceMode);
    EXPECT_EQ("10", Value("StandardPriceMode"));
}

TEST_F(DefaultsFormTest, StoreMapsItemsAndWritesBaseIni)
{
    DefaultsForm form;
    form.PriceItem = 2;
    form.WithVat = true;
    form.SimplePriceModeSwitch = true;
    form.WindowSizeItem = 3;
    EXPECT_EQ(1, StoreDefaultsForm(form, settings));
    // Item 2 (list price, 1) plus VAT (8) gives 9; item 3, without a price, keeps only the 8.
    EXPECT_EQ(9, settings.StandardPriceMode);
    EXPECT_EQ(1, settings.SimplePriceModeSwitch);
    EXPECT_EQ(3, settings.WindowSize);
    EXPECT_EQ("9", Value("StandardPriceMode"));
    EXPECT_EQ("1", Value("SimplePriceModeSwitch"));
    EXPECT_EQ("3", Value("WindowSize"));

    form.PriceItem = 3;
    form.SimplePriceModeSwitch = false;
    StoreDefaultsForm(form, settings);
    EXPECT_EQ(8, settings.StandardPriceMode);
    EXPECT_EQ(0, settings.SimplePriceModeSwitch);
}

TEST_F(DefaultsFormTest, SimpleSwitchAnyNonZeroIsOn)
{
    settings.SimplePriceModeSwitch = 2;
    EXPECT_TRUE(LoadDefaultsForm(settings).SimplePriceModeSwitch);
    settings.SimplePriceModeSwitch = 0;
    EXPECT_FALSE(LoadDefaultsForm(settings).SimplePriceModeSwitch);
}

TEST_F(DefaultsFormTest, WindowSizeOutsideTheItemsShowsNormalSoTheDialogCanBeConfirmed)
{
    // -1, 7 and 1000 lie outside items 0 to 6; each loads as item 1 and stores back as 1 without a
    // message.
    for (const int size : {-1, 7, 1000}) {
        settings.WindowSize = size;
        const DefaultsForm form = LoadDefaultsForm(settings);
        EXPECT_EQ(1, form.WindowSizeItem) << size;
        EXPECT_EQ(1, StoreDefaultsForm(form, settings));
        EXPECT_EQ(1, settings.WindowSize);
    }
    settings.WindowSize = 6;
    EXPECT_EQ(6, LoadDefaultsForm(settings).WindowSizeItem);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DefaultsFormTest, ItemOutsideItsComboIsAnInternalErrorThatChangesNothing)
{
    settings.StandardPriceMode = 4;
    settings.WindowSize = 2;
    // Each pair puts one combo item just outside its range while the other stays valid.
    for (const auto& [price, size] : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{0, -1}, std::pair{0, 7}}) {
        messages.Clear();
        DefaultsForm form;
        form.PriceItem = price;
        form.WindowSizeItem = size;
        EXPECT_EQ(-1, StoreDefaultsForm(form, settings));
        EXPECT_EQ(4, settings.StandardPriceMode);
        EXPECT_EQ(2, settings.WindowSize);
        ASSERT_EQ(1u, messages.Shown().size());
        // rfind at position 0 checks that the message begins with the internal-error prefix.
        EXPECT_EQ(0u, messages.Shown()[0].text.rfind("Programmfehler: Datei:DlgPropertyVorgaben, Zeile:", 0));
    }
    // None of the rejected stores created the file.
    EXPECT_FALSE(std::filesystem::exists(settings.FilePath()));
}

TEST_F(DefaultsFormTest, FileThatCannotBeWrittenIsReported)
{
    // The settings file is placed in the fixture's missing folder, so the write fails and the
    // store returns 0.
    settings.SetLocation(folder.MissingFolder(), "Base.ini");
    EXPECT_EQ(0, StoreDefaultsForm(LoadDefaultsForm(settings), settings));
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_NE(std::string::npos, messages.Shown()[0].text.find("kann nicht gespeichert werden"));
}

} // namespace
