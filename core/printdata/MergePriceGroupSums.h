#pragma once

#include "core/prices/PriceGroupSum.h"

#include <vector>

// Merges the rows of equal (producer, price group) pairs, ignoring case, by adding their net and gross sums;
// sets each row's shown sum to its gross sum with vat, else to its net sum; and sorts the rows by price
// group, ignoring case, with an exchange sort whose order of equal groups the printed forms rely on.
void MergePriceGroupSums(std::vector<PriceGroupSum>& sums, bool vat);
