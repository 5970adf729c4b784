#pragma once

#include "core/listview/ListSelection.h"

#include <QItemSelectionModel>

#include <vector>

class CPositionListModel;

// The selection of the position list, which always holds whole positions: whatever the list selects, by mouse
// or keys, is widened to every row of the positions at its ends before it is taken. So clicking any row of a
// position selects all of its rows, a Ctrl+click takes a whole position in or out, and a range stays one range
// however many rooms it covers (its empty rows are part of it, but neither selectable nor counted).
class CPositionSelectionModel : public QItemSelectionModel {
public:
    explicit CPositionSelectionModel(CPositionListModel& model, QObject* parent = nullptr);

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;

private:
    CPositionListModel& m_model;
};

// The rows of each range of the selection.
std::vector<RowSpan> RowSpansOf(const QItemSelection& selection);
