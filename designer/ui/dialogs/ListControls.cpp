/*
 * Builds the flat, column-headed lists that the designer's dialogs use, fills them with rows and
 * reads back which row is picked. MakeList sets up a single-selection list whose rows are
 * top-level items. FillList replaces all of those rows, and SelectedRow turns the selection back
 * into a row index.
 */
#include "designer/ui/dialogs/ListControls.h"

#include "designer/ui/dialogs/DialogParts.h"
#include "platform/QtText.h"

#include <QHeaderView>
#include <QTreeWidget>

QTreeWidget* MakeList(std::initializer_list<std::pair<const char*, int>> columns, const QString& name,
                      QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);
    QStringList titles;
    for (const auto& column : columns)
        titles << Utf8(column.first);
    list->setHeaderLabels(titles);
    int column = 0;
    int total = 0;
    for (const auto& [title, width] : columns) {
        list->setColumnWidth(column++, width);
        total += width;
    }
    list->header()->setStretchLastSection(true);
    // The minimum width is the sum of the column widths plus 24 pixels, so columns of 60 and 200
    // give 284.
    list->setMinimumWidth(total + 24);
    return list;
}

void FillList(QTreeWidget& list, const std::vector<std::vector<std::string>>& rows)
{
    list.clear();
    for (const std::vector<std::string>& row : rows) {
        auto* item = new QTreeWidgetItem(&list);
        for (std::size_t column = 0; column < row.size(); ++column)
            item->setText(static_cast<int>(column), platform::FromAnsi(row[column]));
    }
    // Clearing both the selection and the current item keeps SelectedRow at -1 until the user
    // picks a row.
    list.clearSelection();
    list.setCurrentItem(nullptr);
}

int SelectedRow(const QTreeWidget& list)
{
    const QList<QTreeWidgetItem*> selected = list.selectedItems();
    // Single selection means at most one item is selected, and its top-level index is its row in
    // the order FillList added it.
    return selected.isEmpty() ? -1 : list.indexOfTopLevelItem(selected.first());
}
