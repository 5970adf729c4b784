#pragma once

#include <string>

// What the placeholders take from the state of one print or export job.
struct PrintData {
    // The chosen form's document title.
    std::string DocTitle;
    std::string DateText;
    // The chosen form's price display mode; decides whether totals and price-group sums are shown.
    int PriceFlags = 0;
    double NetTotal = 0.0;
    double VatTotal = 0.0;
    double GrossTotal = 0.0;
};

// The page being printed and the last page of the print job.
struct PageInfo {
    int CurrentPage = 0;
    int LastPage = 0;
};
