/*
 * Measures the widest cell of the given rows in one column. Each row's delegate is asked for its
 * size hint with the view's item options. Rows outside the model are skipped, and -1 is returned
 * without a model or a valid row.
 */
#include "widgets/color/ColorListView.h"

#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>

#include <algorithm>

int CColorListView::SizeHintForRows(int column, const std::vector<int>& rows) const
{
    if (model() == nullptr)
        return -1;
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int width = -1;
    for (const int row : rows) {
        const QModelIndex index = model()->index(row, column, rootIndex());
        if (index.isValid())
            width = std::max(width, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return width;
}
