#pragma once

#include "plugins/combination/singlepart/ArticleRows.h"
#include "plugins/combination/ui/ListColumns.h"

#include <QAbstractTableModel>

#include <functional>

namespace combination {

// The rows of an article list asked for only when shown, so that a catalogue of many thousand articles is
// never read whole: the list knows its count, and a row function reads one article.
class CArticleListModel : public QAbstractTableModel {
public:
    using RowFunction = std::function<ArticleRow(int row)>;

    CArticleListModel(std::vector<QString> captions, std::vector<ListColumn> columns, RowFunction rows,
                      QObject* parent);

    void SetCount(int count);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ArticleRow& Row(int row) const;

    std::vector<QString> m_captions;
    std::vector<ListColumn> m_columns;
    RowFunction m_rows;
    int m_count = 0;
    // The row read last: a row is asked for once per column.
    mutable int m_cachedRow = -1;
    mutable ArticleRow m_cached;
};

} // namespace combination
