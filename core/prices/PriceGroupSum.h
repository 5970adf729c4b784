#pragma once

#include <string>

// The sum of the single parts of one (discount group, manufacturer) pair.
struct PriceGroupSum {
    std::string PriceGroup;
    std::string Producer;
    double NetSum = 0.0;
    double GrossSum = 0.0;
    // The net or the gross sum, chosen when the sums are merged.
    double ShownSum = 0.0;
    // Set by printing to the page the sum lands on; 0 when built.
    int PageNumber = 0;
};
