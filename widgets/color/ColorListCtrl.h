#pragma once

#include "widgets/color/ColorList.h"

#include <QTreeWidget>

// A list in the colour scheme that holds an item for each of its rows (CColorList).
class CColorListCtrl : public CColorList<QTreeWidget> {
public:
    using CColorList::CColorList;
};
