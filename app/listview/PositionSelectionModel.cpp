/*
 * Widens what the list selects to whole positions. select turns the incoming ranges into row spans
 * with RowSpansOf, passes them with the model's row positions to WholePositions, passes that
 * result to the model's WholeRows, and hands the gathered ranges on with the Rows flag cleared.
 */
#include "app/listview/PositionSelectionModel.h"

#include "app/listview/PositionListModel.h"

CPositionSelectionModel::CPositionSelectionModel(CPositionListModel& model, QObject* parent)
    : QItemSelectionModel(&model, parent), m_model(model)
{
}

void CPositionSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    QItemSelection whole;
    whole.reserve(selection.size());
    for (const RowSpan& rows : RowSpansOf(selection))
        whole.append(m_model.WholeRows(WholePositions(m_model.Rows().RowPositions(), rows)));
    // The ranges are whole rows already; widening them again to rows would compare every range with every other.
    command.setFlag(QItemSelectionModel::Rows, false);
    QItemSelectionModel::select(whole, command);
}

// Invalid ranges are left out, so the result can be shorter than the selection; each span holds
// the range's top and bottom row.
std::vector<RowSpan> RowSpansOf(const QItemSelection& selection)
{
    std::vector<RowSpan> spans;
    spans.reserve(static_cast<std::size_t>(selection.size()));
    for (const QItemSelectionRange& range : selection)
        if (range.isValid())
            spans.push_back({range.top(), range.bottom()});
    return spans;
}
