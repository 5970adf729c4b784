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
    const int width = list.viewport()->width();
    const int count = std::min(list.header()->count(), static_cast<int>(percent.size()));
    std::vector<int> widths;
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        widths.push_back(percent[static_cast<std::size_t>(i)] * width / 100);
        if (widths.back() > widths[static_cast<std::size_t>(widest)])
            widest = i;
    }
    // The widest column (the description) gives way, so that no price, group or number is cut.
    for (int i = 0; i < count; ++i) {
        const int content = static_cast<const QAbstractItemView&>(list).sizeHintForColumn(i);
        const int needed = std::max(content, list.header()->sectionSizeHint(i));
        int& own = widths[static_cast<std::size_t>(i)];
        if (i != widest && own < needed) {
            widths[static_cast<std::size_t>(widest)] -= needed - own;
            own = needed;
        }
    }
    for (int i = 0; i < count; ++i)
        list.setColumnWidth(i, widths[static_cast<std::size_t>(i)]);
}

CPercentColumnsList::CPercentColumnsList(const std::vector<int>& percent, QWidget* parent)
    : CColorListCtrl(parent), m_percent(percent)
{
}

void CPercentColumnsList::resizeEvent(QResizeEvent* event)
{
    CColorListCtrl::resizeEvent(event);
    SizeColumnsInPercent(*this, m_percent);
}

CPercentColumnsView::CPercentColumnsView(const std::vector<int>& percent, QWidget* parent)
    : QTreeView(parent), m_percent(percent)
{
}

void CPercentColumnsView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    SizeColumnsInPercent(*this, m_percent);
}

} // namespace combination
