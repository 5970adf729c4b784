#include "plugins/combination/ui/ListColumns.h"

#include "platform/Resources.h"

#include <QHeaderView>

#include <algorithm>

namespace combination {

Qt::Alignment ColumnAlignment(const ListColumn& column)
{
    return (column.Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void SetUpListColumns(QTreeWidget& list, const platform::StringTable& strings, const std::vector<ListColumn>& columns)
{
    list.setRootIsDecorated(false);
    list.setAllColumnsShowFocus(true);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setAlternatingRowColors(true);
    QStringList captions;
    for (const ListColumn& column : columns)
        captions << platform::FromAnsi(strings.Get(column.Caption));
    list.setHeaderLabels(captions);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        list.headerItem()->setTextAlignment(static_cast<int>(i), ColumnAlignment(columns[i]));
        list.setColumnWidth(static_cast<int>(i), columns[i].Width);
    }
}

void SizeColumnsInPercent(QTreeView& list, const std::vector<int>& percent)
{
    const int count = std::min(list.header()->count(), static_cast<int>(percent.size()));
    // Measuring the contents lays the rows out, which may bring the scroll bar: the width is read after.
    std::vector<int> needed;
    for (int i = 0; i < count; ++i)
        needed.push_back(std::max(static_cast<const QAbstractItemView&>(list).sizeHintForColumn(i),
                                  list.header()->sectionSizeHint(i)));
    const int width = list.viewport()->width();
    std::vector<int> widths;
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        widths.push_back(percent[static_cast<std::size_t>(i)] * width / 100);
        if (widths.back() > widths[static_cast<std::size_t>(widest)])
            widest = i;
    }
    // The widest column (the description) gives way, so that no price, group or number is cut.
    for (int i = 0; i < count; ++i) {
        int& own = widths[static_cast<std::size_t>(i)];
        const int least = needed[static_cast<std::size_t>(i)];
        if (i != widest && own < least) {
            widths[static_cast<std::size_t>(widest)] -= least - own;
            own = least;
        }
    }
    for (int i = 0; i < count; ++i)
        list.setColumnWidth(i, widths[static_cast<std::size_t>(i)]);
}

} // namespace combination
