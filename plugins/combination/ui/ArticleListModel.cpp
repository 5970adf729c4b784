/*
 * Serves the Qt views one article at a time through the row function, keeping only the last row
 * read. SetCount resets the whole model and drops that row. The view then asks data for each cell,
 * and the one-row cache turns these per-column calls into one read per row. A column past the
 * ArticleRow tuple shows no text but still gets its column's alignment.
 */
#include "plugins/combination/ui/ArticleListModel.h"

#include "platform/QtText.h"

namespace combination {

CArticleListModel::CArticleListModel(std::vector<QString> captions, std::vector<ListColumn> columns, RowFunction rows,
                                     QObject* parent)
    : QAbstractTableModel(parent), m_captions(std::move(captions)), m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

void CArticleListModel::SetCount(int count)
{
    beginResetModel();
    // A negative count shows an empty list rather than a negative row count.
    m_count = count < 0 ? 0 : count;
    // Dropped because, after a reset, the row function may return another article for the same
    // index.
    m_cachedRow = -1;
    endResetModel();
}

int CArticleListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no child rows.
    return parent.isValid() ? 0 : m_count;
}

int CArticleListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

const ArticleRow& CArticleListModel::Row(int row) const
{
    if (row != m_cachedRow) {
        // Reads again whenever the row changes, so a view asking row after row costs one call per
        // row.
        m_cached = m_rows(row);
        m_cachedRow = row;
    }
    return m_cached;
}

QVariant CArticleListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= static_cast<int>(m_columns.size()))
        return {};
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::DisplayRole && column < std::tuple_size_v<ArticleRow>)
        return platform::FromAnsi(Row(index.row())[column]);
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(ColumnAlignment(m_columns[column]));
    return {};
}

QVariant CArticleListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal captions are given; the vertical header gets nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(m_columns.size()))
        return {};
    if (role == Qt::DisplayRole)
        return m_captions[static_cast<std::size_t>(section)];
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(ColumnAlignment(m_columns[static_cast<std::size_t>(section)]));
    return {};
}

} // namespace combination
