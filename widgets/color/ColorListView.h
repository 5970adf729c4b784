#pragma once

#include "widgets/color/ColorList.h"

#include <QTreeView>

#include <vector>

// A list in the colour scheme over a model, for lists that grow with the project: the model writes a row when
// the list shows it (CColorList).
class CColorListView : public CColorList<QTreeView> {
public:
    using CColorList::CColorList;

    // The width that the cells of these rows need in the column, each measured as sizeHintForColumn measures
    // a row; -1 without rows.
    int SizeHintForRows(int column, const std::vector<int>& rows) const;
};
