/*
 * Tests the discount list's order, row texts and column titles. Entries are built with only a
 * producer and a group. Keys joins each pair as producer/group, so one vector comparison checks
 * the whole order.
 */
#include "core/dialogs/DiscountTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

DiscountEntry Entry(std::string producer, std::string group)
{
    DiscountEntry entry;
    entry.Producer = std::move(producer);
    entry.DiscountGroup = std::move(group);
    return entry;
}

std::vector<std::string> Keys(const std::vector<DiscountEntry>& entries)
{
    std::vector<std::string> keys;
    for (const DiscountEntry& entry : entries)
        keys.push_back(entry.Producer + "/" + entry.DiscountGroup);
    return keys;
}

TEST(DiscountTable, ExchangeSortsByGroupThenByProducerAndMovesGroupZeroLast)
{
    std::vector<DiscountEntry> entries{Entry("A", "3"), Entry("B", "1"), Entry("A", "0"), Entry("B", "2"),
                                       Entry("A", "1")};
    // After the group pass the order is A/0, B/1, A/1, B/2, A/3. The producer pass swaps B/1 with
    // A/1 and then with A/3, and afterwards A/0 is rotated to the end.
    SortDiscountEntries(entries);
    // The exchange by producer is not stable: B/2 stays ahead of B/1.
    EXPECT_EQ((std::vector<std::string>{"A/1", "A/3", "B/2", "B/1", "A/0"}), Keys(entries));
}

TEST(DiscountTable, BytesCompareCaseSensitive)
{
    std::vector<DiscountEntry> entries{Entry("\xC4" "rger", "1"), Entry("qir", "1"), Entry("Zeta", "1"),
                                       Entry("QIR", "1")};
    SortDiscountEntries(entries);
    // Uppercase bytes sort before lowercase ones, and the byte 0xC4 sorts after both because bytes
    // compare unsigned.
    EXPECT_EQ((std::vector<std::string>{"QIR/1", "Zeta/1", "qir/1", "\xC4rger/1"}), Keys(entries));
}

TEST(DiscountTable, OnlyTheFirstGroupWithoutNumberMovesToTheEnd)
{
    std::vector<DiscountEntry> entries{Entry("A", "5"), Entry("A", "X"), Entry("B", "0"), Entry("C", "07")};
    SortDiscountEntries(entries);
    // Groups sort "07" < "5" < "X"; producers then A/5, A/X, B/0, C/07; A/X is the first group worth 0.
    EXPECT_EQ((std::vector<std::string>{"A/5", "B/0", "C/07", "A/X"}), Keys(entries));
}

TEST(DiscountTable, EmptyTableStaysEmpty)
{
    std::vector<DiscountEntry> entries;
    // On an empty vector neither loop runs, find_if returns end and the rotate is skipped.
    SortDiscountEntries(entries);
    EXPECT_TRUE(entries.empty());
}

TEST(DiscountTable, RowTextsShowFactorAndBasis)
{
    DiscountEntry entry = Entry("Havek", "12");
    entry.EK = 0.555;
    entry.EKBasis = 1;
    entry.VK1 = 1.3;
    entry.VK1Basis = 2;
    entry.VK2 = 2;
    entry.VK2Basis = 4;
    entry.VK3 = 1.5;
    entry.VK3Basis = 3;
    // The expected texts show 0.555 with two decimals as 0.56, and basis 3, which has no name, as
    // nothing after "x ".
    EXPECT_EQ((DiscountRow{"Havek", "12", "0.56 x Listenpreis", "1.30 x Einkaufspreis", "2.00 x Verkaufspreis",
                           "1.50 x "}),
              DiscountRowTexts(entry));
}

TEST(DiscountTable, Columns)
{
    const auto& columns = DiscountListColumns();
    const char* titles[] = {"Hersteller",      "RG",           "Einkaufspreis", "Verkaufspreis 1",
                            "Verkaufspreis 2", "Verkaufspreis 3"};
    ASSERT_EQ(6u, columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(titles[i], ColumnTitle(columns[i]));
        // Only the first column, the producer, is right aligned.
        EXPECT_EQ(i == 0, columns[i].RightAligned);
    }
}

} // namespace
