/*
 * Keeps the FromColumn and ToColumn indexes of each row's texts and lines in step with column
 * inserts and deletes. Both public functions run Texts and Lines through the same templates, so
 * the two element kinds follow identical rules.
 */
#include "designer/dialogs/ColumnIndexes.h"

#include <algorithm>
#include <limits>

namespace {

// One column further right; an index at the end of the int range, which names no column, stays.
void MoveRight(int& column, int index)
{
    // The upper check keeps int max from overflowing when incremented.
    if (column >= index && column < std::numeric_limits<int>::max())
        ++column;
}

template <typename Element>
void Shift(std::vector<Element>& elements, int index)
{
    for (Element& element : elements) {
        MoveRight(element.FromColumn, index);
        MoveRight(element.ToColumn, index);
    }
}

template <typename Element>
void Remove(std::vector<Element>& elements, int index)
{
    // Only elements lying wholly on the removed column are dropped. A span over it shrinks
    // instead.
    std::erase_if(elements, [index](const Element& element) {
        return element.FromColumn == index && element.ToColumn == index;
    });
    for (Element& element : elements) {
        // From shifts only when above the index, and To also when equal. With column 3 removed,
        // span 3..5 becomes 3..4 and span 1..3 becomes 1..2.
        if (element.FromColumn > index)
            --element.FromColumn;
        if (element.ToColumn >= index)
            --element.ToColumn;
    }
}

} // namespace

void ShiftColumnsFrom(std::vector<RowDefinition>& rows, int index)
{
    for (RowDefinition& row : rows) {
        Shift(row.Texts, index);
        Shift(row.Lines, index);
    }
}

void RemoveColumn(std::vector<RowDefinition>& rows, int index)
{
    for (RowDefinition& row : rows) {
        Remove(row.Texts, index);
        Remove(row.Lines, index);
    }
}
