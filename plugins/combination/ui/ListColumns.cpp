/*
 * Sets up and sizes the columns of tree-widget lists used as plain tables. Captions come from the
 * string table, and alignment and width from each ListColumn. SizeColumnsInPercent later spreads
 * the viewport width by percentages while keeping each column wide enough for its contents.
 */
#include "plugins/combination/ui/ListColumns.h"

#include "platform/ColumnWidths.h"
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
    // Shows a flat list without root decoration, selects whole rows and looks up each caption by
    // the column's Caption id.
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
    // Only as many percentages as the header has sections are used: five values for three columns
    // use the first three.
    const std::size_t count = std::min(static_cast<std::size_t>(list.header()->count()), percent.size());
    const std::vector<int> shown(percent.begin(), percent.begin() + static_cast<std::ptrdiff_t>(count));
    // Measuring the contents lays the rows out, which may bring the scroll bar: the width is read after.
    std::vector<int> needed;
    // The cast reaches sizeHintForColumn through QAbstractItemView, where it is public; the
    // virtual call still reaches the tree view's own version. Each column needs the larger of its
    // contents and its header caption.
    for (int i = 0; i < static_cast<int>(count); ++i)
        needed.push_back(std::max(static_cast<const QAbstractItemView&>(list).sizeHintForColumn(i),
                                  list.header()->sectionSizeHint(i)));
    // The percentages of the viewport's current width become pixel widths.
    std::vector<int> widths =
        platform::ColumnPixelWidths(shown, list.viewport()->width(), platform::PercentOfWidth::ProductByHundred);
    // The widest column (the description) gives way, so that no price, group or number is cut.
    const auto widest = static_cast<std::size_t>(std::max_element(widths.begin(), widths.end()) - widths.begin());
    widths = platform::FitColumnWidths(std::move(widths), needed, widest);
    for (std::size_t i = 0; i < widths.size(); ++i)
        list.setColumnWidth(static_cast<int>(i), widths[i]);
}

} // namespace combination
