#include "plugins/combination/ui/ListColumns.h"

#include "platform/Resources.h"

#include <QHeaderView>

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
    const int count = list.header()->count();
    for (std::size_t i = 0; i < percent.size() && static_cast<int>(i) < count; ++i)
        list.setColumnWidth(static_cast<int>(i), percent[i] * width / 100);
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
