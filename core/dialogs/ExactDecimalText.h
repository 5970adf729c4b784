#pragma once

#include <string>

// The value with at least the given decimals and as many more as it takes to read back as the same double,
// so that confirming a dialog without a change keeps the stored value.
std::string ExactDecimalText(double value, int minimumDecimals);
