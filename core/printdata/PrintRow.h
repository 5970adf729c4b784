#pragma once

#include <string>

// One row of the position list or of a print: the texts of one position or of one single part.
struct PrintRow {
    // The position's status reduced to one value: 2 error, 4 incomplete or changed, 1 ok, 0 none.
    int StatusClass = 0;
    // The template row key and its plug-in number; single-part rows carry (0, 0, 500).
    int PlugInTyp = 0;
    int PlugInNr = 0;
    int PlugInPositionID = 0;
    // The texts in the order of their placeholders; the five single-part texts are empty on position rows.
    std::string NumberText;
    std::string AmountText;
    std::string UnitText;
    std::string DescriptionText;
    std::string UnitPriceText;
    std::string TotalText;
    std::string Producer;
    std::string ArticleNr;
    std::string EAN;
    std::string DiscountGroup;
    std::string SourcePosNr;
    // Set by printing to the page the row lands on; 0 when built.
    int PageNumber = 0;
};

// The key of the rows that show a single part as a position; no template defines it, so the general row is used.
inline constexpr int SinglePartRowPositionID = 500;
