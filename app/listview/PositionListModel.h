#pragma once

#include "core/dialogs/ListColumns.h"
#include "core/listview/ListSelection.h"
#include "core/listview/PositionListRows.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QIcon>
#include <QItemSelectionRange>
#include <QString>

#include <array>
#include <cstddef>
#include <vector>

// The rows of the position list for its list control. A row's texts are written when the control asks for
// them, from its position's bytes (CPositionListRows::FormatPosition); the control asks only for the rows it
// shows. Fonts and status pictures come from the rows' layout without writing a text. Empty rows can be
// neither selected nor made current: they separate the rooms and stand for no position.
class CPositionListModel : public QAbstractTableModel {
public:
    CPositionListModel(std::vector<ListColumn> columns, std::array<QIcon, 4> statusPictures, QObject* parent);

    // Takes the rows of a rebuilt list; the list starts afresh. (Telling a tree view that every row's texts
    // changed costs it more than laying out its rows anew.)
    void SetRows(CPositionListRows rows);
    const CPositionListRows& Rows() const { return m_rows; }
    // The font of title and title-sum rows.
    void SetBoldFont(const QFont& font) { m_bold = font; }
    // The rows of the span with all their columns.
    QItemSelectionRange WholeRows(RowSpan rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    using RowTexts = std::array<QString, ListColumnIndex::Count>;
    // The written rows of one position.
    struct WrittenPosition {
        std::size_t Position = 0;
        std::vector<RowTexts> Rows;
    };

    // A copy, which shares the written text: the next call may write another position into the same slot.
    QString TextOf(std::size_t row, int column) const;
    void ForgetWritten();

    std::vector<ListColumn> m_columns;
    std::array<QIcon, 4> m_statusPictures;
    QFont m_bold;
    CPositionListRows m_rows;
    // The positions written last, each in the slot of its index modulo the slot count: the rows on screen
    // are consecutive, so each of them keeps its texts while it is painted.
    mutable std::vector<WrittenPosition> m_written;
};
