/*
 * Tests the conversions between the stored price mode bits and the two dialogs' controls: the
 * editor's radio buttons with their VAT check box, and the selection's list entries. Mixed modes
 * show which price bit wins in each dialog. The cases where the VAT bit is kept or dropped are
 * also fixed here.
 */
#include "output/forms/FormPriceChoice.h"

#include "core/strings/MainStrings.h"

#include <gtest/gtest.h>

namespace {

TEST(FormPriceChoice, TheEditorShowsAndBuildsThePriceMode)
{
    struct Case {
        int mode;
        FormPriceButton button;
        bool vat;
    };
    // Mode 6 holds the purchase and selling bits and shows purchase; mode 5 holds list and selling
    // and shows selling; 8 is the VAT bit alone, so no price button is chosen.
    const Case cases[] = {
        {1, FormPriceButton::List, false},     {2, FormPriceButton::Purchase, false},
        {4, FormPriceButton::Selling, false},  {0, FormPriceButton::None, false},
        {6, FormPriceButton::Purchase, false}, {5, FormPriceButton::Selling, false},
        {12, FormPriceButton::Selling, true},  {8, FormPriceButton::None, true},
    };
    for (const Case& c : cases) {
        const FormPriceSetting setting = FormPriceSettingOf(c.mode);
        EXPECT_EQ(c.button, setting.Button) << c.mode;
        EXPECT_EQ(c.vat, setting.WithVat) << c.mode;
    }
    EXPECT_EQ(2, PriceModeOf({FormPriceButton::Purchase, false}));
    EXPECT_EQ(12, PriceModeOf({FormPriceButton::Selling, true}));
    EXPECT_EQ(9, PriceModeOf({FormPriceButton::List, true}));
    EXPECT_EQ(8, PriceModeOf({FormPriceButton::None, true})); // "ohne Preise" with "inkl. MwSt."
}

TEST(FormPriceChoice, TheSelectionShowsAndBuildsThePriceMode)
{
    // The selection ranks differently from the editor: 3 (list and purchase) gives the list price,
    // while 6 gives the purchase price.
    const std::pair<int, int> entries[] = {{1, SelectListPrice}, {3, SelectListPrice}, {6, SelectPurchasePrice},
                                           {4, SelectSellingPrice}, {8, SelectNoPrice}, {0, SelectNoPrice}};
    for (const auto& [mode, entry] : entries)
        EXPECT_EQ(entry, FormSelectionPriceOf(mode)) << mode;

    EXPECT_EQ(9, PriceModeOfSelection(SelectListPrice, true));
    EXPECT_EQ(2, PriceModeOfSelection(SelectPurchasePrice, false));
    EXPECT_EQ(12, PriceModeOfSelection(SelectSellingPrice, true));
    EXPECT_EQ(0, PriceModeOfSelection(SelectNoPrice, true)); // a form with mode 8 prints without prices
    // An entry outside the list, such as -1, gives mode 0.
    EXPECT_EQ(0, PriceModeOfSelection(-1, true));

    const char* names[] = {"Listenpreis", "Einkaufspreis", "Verkaufspreis", "ohne Preis"};
    for (int entry = 0; entry < FormSelectionPriceCount; ++entry)
        EXPECT_EQ(names[entry], LoadMainString(FormSelectionPriceStringId(entry)));
}

} // namespace
