/*
 * Table-driven checks of FormatText and FormatPrice: each case pairs the expected text with the
 * result formatted when the array is built, and a loop compares them.
 */
#include "core/strings/FormatText.h"

#include <gtest/gtest.h>

TEST(FormatText, FillsPlaceholdersInOrder)
{
    // The cases cover several edge cases: a missing argument leaves an empty place, "%%" gives a
    // percent sign, an unknown "%x" stays as written, and a text argument fills "%f" unchanged. In
    // "%.f1", "%.f" has precision 0, so 1.5 gives "2" before the literal "1". "%.123f" reads the
    // digits 1 and 2, then finds '3' instead of 'f', so it stays as text.
    struct Case {
        std::string expected;
        std::string actual;
    } cases[] = {
        {"Datei: 'a.spr' fehlt", FormatText("Datei: '%s' fehlt", "a.spr")},
        {"Version 3 von x", FormatText("Version %d von %s", 3, std::string("x"))},
        {"100% -5", FormatText("100%% %i", -5)},
        {"ab", FormatText("a%sb%s", std::string_view(""))},
        {"trailing %", FormatText("trailing %")},
        {"%x stays", FormatText("%x stays", 1)},
        {"Gesamtpreis: 12.35 EUR", FormatText("Gesamtpreis: %.2f EUR", 12.345000001)},
        {"2.67 / 3 / 0.500000", FormatText("%.2f / %.0f / %f", 2.675, 3, 0.5)},
        {"x", FormatText("%.2f", "x")},
        {"21 %.123f", FormatText("%.f1 %.123f", 1.5, 2.5)}, // precision 0; three digits are no placeholder
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.actual);
}

// Rounding starts from the double's binary value. 2.675 and 1.855 are stored just below their
// halves and round down, while 0.125 is exact and rounds up. -0.004 gives "0.00" with no minus
// sign.
TEST(FormatPrice, TwoDecimalsRoundedFromTheExactValue)
{
    const struct {
        double price;
        const char* text;
    } cases[] = {
        {7.9, "7.90"}, {1.855, "1.85"}, {2.675, "2.67"}, {0.125, "0.13"}, {-0.004, "0.00"}, {-3.456, "-3.46"},
        {1234567.891, "1234567.89"}, {0, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, FormatPrice(c.price)) << c.price;
}
