#pragma once

#include "designer/document/DesignerRecords.h"

#include <vector>

// Row texts and lines name columns by index; these keep them on the columns they were placed on when the
// column list changes.

// A column was inserted before the column at the index: elements from there on move one column right.
void ShiftColumnsFrom(std::vector<RowDefinition>& rows, int index);
// The column at the index was deleted: elements after it move one column left, spans over it lose it, and
// elements that lay on it alone go with it.
void RemoveColumn(std::vector<RowDefinition>& rows, int index);
