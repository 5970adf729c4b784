#pragma once

#include <string>
#include <vector>

// One description line of a position.
struct DescriptionLine {
    std::string Text;
    std::string Detail1;
    std::string Detail2;
};

// One single part of a position.
struct UnitData {
    double Amount = 0;      // quantity of this part per position
    int AmountDecimals = 0; // decimals to show
    int Flags = 0;          // PositionFlags::UnitAsText: the unit is UnitText
    std::string Producer;   // manufacturer; first key of the discount table
    std::string ArticleNr;
    std::string Description;
    std::string EAN;
    int ExtraValue = 0;       // carried along, never interpreted by the main program
    double ListPrice = 0;
    std::string DiscountGroup; // second key of the discount table; "0": no currency factor applies
    int UnitType = 0;          // unit code (PositionCodes.h) without UnitAsText
    std::string UnitText;      // the unit under UnitAsText
    std::string SourcePosNr;   // number of the owning position, filled by the print-data builder, never stored
};

using DescriptionLineArray = std::vector<DescriptionLine>;
using UnitDataArray = std::vector<UnitData>;
