#pragma once

#include <string>

// One column definition of the text and Excel exports.
struct ExportColumn {
    // The format's display texts are the main strings 4049 to 4053, in this order.
    enum ColumnFormat { Undefined = 1, Text = 2, NumberWithComma = 3, NumberWithPoint = 4, Number = 5 };

    std::string Name;
    int Format = Undefined;
};
