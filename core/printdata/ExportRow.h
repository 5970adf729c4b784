#pragma once

#include <array>
#include <string>

// One row of the exports: numbers and texts of one position or single part.
struct ExportRow {
    enum RowType { Other = 0, Position = 1, Title = 2, TextLine = 3 };

    int Type = Other;
    double Quantity = 0.0;
    // Unit price and total as shown; 0 when no price is shown.
    double UnitPrice = 0.0;
    double Total = 0.0;
    std::string UnitText;
    std::string Text;
    // The numbers of outline levels 1 to 4 at this row, 0 where there is no such level.
    std::array<int, 4> LevelNumbers{};
    // The number of the row within its deepest level; 0 for titles and when none is known.
    int PositionNumber = 0;
};
