#pragma once

#include "core/listview/ListLines.h"
#include "core/listview/WidestCells.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CDiscountSettings;
class CProjectData;

// The description that the list shows for a position whose bytes do not read; the project keeps them as they
// are. Windows-1252, as every text of the list.
inline constexpr const char* UnreadablePositionText = "Position nicht lesbar (bleibt unver\xe4ndert)";

// Where one position's rows stand in the list and how they look, without their texts.
struct ListedPosition {
    int FirstRow = 0;
    int RowCount = 1; // one per description line, at least one
    std::uint8_t Picture = StatusPicture::None; // of its first row; further rows show none
    bool Bold = false;
};

// The position list of a project after one pass over its positions: which position each row shows (empty rows
// show none), the status pictures, the project total and light, and what it takes to write the texts of any
// row later. No row's texts are kept: FormatPosition writes them from the position's bytes when its rows are
// shown, so a list costs one pass plus the rows shown.
class CPositionListRows {
public:
    // An empty list.
    CPositionListRows() = default;
    // The rows of the project's positions in the price display mode. The project and the discounts must
    // outlive the rows. A position whose bytes cannot be read is reported twice, first as the print data
    // reports it and then as the list does, since the list's numbers and prices are the print data's; it keeps
    // one row, numbered and priced from what could be read, whose description says that it does not read.
    CPositionListRows(const CProjectData& project, const CDiscountSettings& discounts, int priceDisplayMode);

    std::size_t RowCount() const { return m_rowPositions.size(); }
    // The position of every row, -1 for an empty row.
    const std::vector<int>& RowPositions() const { return m_rowPositions; }
    // -1 for an empty row and for a row past the end.
    int PositionOfRow(std::size_t row) const;
    std::size_t PositionCount() const { return m_positions.size(); }
    const ListedPosition& Position(std::size_t position) const { return m_positions[position]; }

    // The rows of the position with their texts, written now from its bytes: the first carries the status
    // picture, number, amount and prices, each further description line a row of its own. Bytes that changed
    // since the pass show what they hold now in the rows the pass gave them.
    std::vector<ListLine> FormatPosition(std::size_t position) const;

    const ListTotals& Totals() const { return m_totals; }
    // The first rows of the positions whose text in the column (amount, unit price or total) is the widest
    // of its kind (CWidestCells); the column needs no more room than their texts. Empty for other columns.
    std::vector<int> WidestRows(int column) const;

private:
    const std::string& NumberTextOf(std::size_t position) const;

    const CProjectData* m_project = nullptr;
    const CDiscountSettings* m_discounts = nullptr;
    int m_priceDisplayMode = 0;
    std::vector<int> m_rowPositions;
    std::vector<ListedPosition> m_positions;
    // The row total of every position, which range sums read.
    std::vector<double> m_rowTotals;
    // The list numbers positions again; where a number differs from the one the last renumbering stored (a
    // position rebuilt to other flags, a list refreshed before renumbering) it is kept here, by position.
    std::vector<std::pair<std::size_t, std::string>> m_numbers;
    std::array<CWidestCells, 3> m_widest; // amount, unit price, total
    ListTotals m_totals;
};
