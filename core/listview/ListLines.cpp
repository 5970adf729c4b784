/*
 * Builds the whole position list at once from CPositionListRows and picks the price button's
 * picture from the display mode bits.
 */
#include "core/listview/ListLines.h"

#include "core/listview/PositionListRows.h"

#include <iterator>

PricePicture PricePictureOf(int priceDisplayMode)
{
    // The lowest of bits 1, 2 and 4 wins: 9 gives List, 6 Purchase, 8 None.
    if (priceDisplayMode & 1)
        return PricePicture::List;
    if (priceDisplayMode & 2)
        return PricePicture::Purchase;
    if (priceDisplayMode & 4)
        return PricePicture::Selling;
    return PricePicture::None;
}

ListContent BuildListContent(const CProjectData& project, const CDiscountSettings& discounts, int priceDisplayMode)
{
    const CPositionListRows rows(project, discounts, priceDisplayMode);
    ListContent content;
    static_cast<ListTotals&>(content) = rows.Totals();
    content.Lines.reserve(rows.RowCount());
    // A position's lines fill the rows from its first row on, so the next row looked up is the one
    // after its last description line.
    while (content.Lines.size() < rows.RowCount()) {
        const int position = rows.PositionOfRow(content.Lines.size());
        if (position < 0) {
            content.Lines.emplace_back();
            continue;
        }
        std::vector<ListLine> lines = rows.FormatPosition(static_cast<std::size_t>(position));
        content.Lines.insert(content.Lines.end(), std::make_move_iterator(lines.begin()),
                             std::make_move_iterator(lines.end()));
    }
    return content;
}
