/*
 * Checks that the parts list has five columns with their German titles, and that only the quantity
 * and unit-price columns are right-aligned.
 */
#include "core/dialogs/PartsListRows.h"

#include <gtest/gtest.h>

namespace {

TEST(PartsListRows, Columns)
{
    const auto& columns = PartsListColumns();
    ASSERT_EQ(5u, columns.size());
    const char* titles[] = {"Anzahl", "Art-Nr.", "Beschreibung", "RG", "Einzelpreis"};
    const bool right[] = {true, false, false, false, true};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(titles[i], ColumnTitle(columns[i]));
        EXPECT_EQ(right[i], columns[i].RightAligned);
    }
}

} // namespace
