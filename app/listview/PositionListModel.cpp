/*
 * A table model over CPositionListRows that writes row texts only when asked. TextOf formats a
 * whole position once into one of 256 slots, chosen by the position's index modulo 256, and serves
 * each of its rows from there. data, flags and headerData also answer fonts, alignment, status
 * pictures and selectability from the rows' layout, without writing any text. SetRows resets the
 * model and forgets every written slot.
 */
#include "app/listview/PositionListModel.h"

#include "platform/QtText.h"
#include "widgets/controls/DialogControls.h"

#include <utility>

namespace {

// More positions than a screen shows rows.
constexpr std::size_t WrittenSlots = 256;
// Marks a slot that holds no position; the constructor and SetRows put it in every slot.
constexpr std::size_t NotWritten = static_cast<std::size_t>(-1);

// An alignment as item widgets hold it, a plain int.
QVariant AlignmentValue(const ListColumn& column)
{
    // Item views read the alignment role as an int, so the flags are converted here.
    return AlignmentOf(column).toInt();
}

} // namespace

CPositionListModel::CPositionListModel(std::vector<ListColumn> columns, std::array<QIcon, 4> statusPictures,
                                       QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_statusPictures(std::move(statusPictures)),
      m_written(WrittenSlots)
{
    // The slots start with Position 0, which would look like position 0 already written with no
    // rows, so each one is marked NotWritten first.
    ForgetWritten();
}

void CPositionListModel::SetRows(CPositionListRows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // The slots are forgotten inside the reset, so no text from the old rows is served for the new
    // ones.
    ForgetWritten();
    endResetModel();
}

void CPositionListModel::ForgetWritten()
{
    for (WrittenPosition& written : m_written) {
        written.Position = NotWritten;
        written.Rows.clear();
    }
}

QItemSelectionRange CPositionListModel::WholeRows(RowSpan rows) const
{
    // Spans rows First to Last from column 0 to the last column.
    return {index(rows.First, 0), index(rows.Last, columnCount() - 1)};
}

int CPositionListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.RowCount());
}

int CPositionListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QString CPositionListModel::TextOf(std::size_t row, int column) const
{
    const int position = m_rows.PositionOfRow(row);
    // An empty row stands for no position and has no text.
    if (position < 0)
        return {};
    const auto index = static_cast<std::size_t>(position);
    // For example, positions 3 and 259 share slot 3, so writing 259 replaces the texts of 3.
    WrittenPosition& written = m_written[index % WrittenSlots];
    if (written.Position != index) {
        written.Position = index;
        written.Rows.clear();
        // All lines of the position are formatted in one go, and each column is converted from
        // ANSI.
        for (const ListLine& line : m_rows.FormatPosition(index)) {
            RowTexts& texts = written.Rows.emplace_back();
            for (std::size_t c = 0; c < texts.size(); ++c)
                texts[c] = platform::FromAnsi(line.Texts[c]);
        }
    }
    const std::size_t line = row - static_cast<std::size_t>(m_rows.Position(index).FirstRow);
    // A position with fewer lines, or a column outside the texts, gives an empty string.
    if (line >= written.Rows.size() || column < 0 || static_cast<std::size_t>(column) >= written.Rows[line].size())
        return {};
    return written.Rows[line][static_cast<std::size_t>(column)];
}

QVariant CPositionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const int position = m_rows.PositionOfRow(row);
    switch (role) {
    case Qt::DisplayRole: {
        const QString text = TextOf(row, index.column());
        // An empty text is returned as a null QVariant.
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case Qt::TextAlignmentRole:
        // Only right-aligned columns report an alignment; the others keep the view's default.
        if (m_columns[static_cast<std::size_t>(index.column())].RightAligned)
            return AlignmentValue(m_columns[static_cast<std::size_t>(index.column())]);
        return {};
    case Qt::FontRole:
        // Title and title-sum positions are drawn in the font given by SetBoldFont.
        if (position >= 0 && m_rows.Position(static_cast<std::size_t>(position)).Bold)
            return m_bold;
        return {};
    case Qt::DecorationRole:
        if (position >= 0 && index.column() == ListColumnIndex::Amount) {
            const ListedPosition& listed = m_rows.Position(static_cast<std::size_t>(position));
            const bool first = static_cast<int>(row) == listed.FirstRow;
            // Only a position's first row shows its status picture; its further rows get the None
            // picture.
            return m_statusPictures[first ? listed.Picture : StatusPicture::None];
        }
        return {};
    default:
        return {};
    }
}

QVariant CPositionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers inside the column range have a title and alignment.
    if (orientation != Qt::Horizontal || section < 0 || static_cast<std::size_t>(section) >= m_columns.size())
        return {};
    const ListColumn& column = m_columns[static_cast<std::size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return ColumnTitleText(column);
    case Qt::TextAlignmentRole:
        return AlignmentValue(column);
    default:
        return {};
    }
}

Qt::ItemFlags CPositionListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Empty rows are neither selectable nor enabled, so they can be neither selected nor made
    // current.
    if (m_rows.PositionOfRow(static_cast<std::size_t>(index.row())) < 0)
        return Qt::ItemNeverHasChildren;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
