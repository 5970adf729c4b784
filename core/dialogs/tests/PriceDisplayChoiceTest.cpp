/*
 * Tests how a price display dialog button and its VAT box make a mode. A price button gives its
 * mode (list 1, purchase 2, selling 4) and takes WithVat from the box. The no-price button gives
 * mode 0 and keeps the VAT choice held before, whatever the box shows.
 */
#include "core/dialogs/PriceDisplayChoice.h"

#include <gtest/gtest.h>

namespace {

// One row: the button pressed, the box state, the earlier VAT choice, then the expected mode and
// WithVat.
struct Case {
    PriceDisplayButton button;
    bool box;
    bool before;
    int mode;
    bool withVat;
};

TEST(PriceDisplayChoice, PriceButtonsTakeTheBoxNoPriceKeepsTheChoice)
{
    const Case cases[] = {
        {PriceDisplayButton::PurchasePrice, false, true, 2, false},
        {PriceDisplayButton::PurchasePrice, true, false, 2, true},
        {PriceDisplayButton::SellingPrice, true, false, 4, true},
        {PriceDisplayButton::ListPrice, true, false, 1, true},
        {PriceDisplayButton::ListPrice, false, true, 1, false},
        {PriceDisplayButton::NoPrice, true, false, 0, false},
        {PriceDisplayButton::NoPrice, false, true, 0, true},
    };
    for (const Case& c : cases) {
        const PriceDisplayChoice choice = ChoiceOfButton(c.button, c.box, c.before);
        EXPECT_EQ(c.mode, choice.Mode) << static_cast<int>(c.button);
        EXPECT_EQ(c.withVat, choice.WithVat) << static_cast<int>(c.button);
    }
}

} // namespace
