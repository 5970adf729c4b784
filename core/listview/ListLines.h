#pragma once

#include "core/colors/ColorRef.h"

#include <array>
#include <string>
#include <vector>

class CDiscountSettings;
class CProjectData;

// The seven columns of the position list.
namespace ListColumnIndex {
inline constexpr int Amount = 0;
inline constexpr int Number = 1;
inline constexpr int Description = 2;
inline constexpr int Programme = 3; // Detail1 of the description line
inline constexpr int Colour = 4;    // Detail2 of the description line
inline constexpr int UnitPrice = 5;
inline constexpr int Total = 6;
inline constexpr int Count = 7;
} // namespace ListColumnIndex

// The status pictures of the list's rows, in the order of its image list.
namespace StatusPicture {
inline constexpr int None = 0;
inline constexpr int Correct = 1;
inline constexpr int Error = 2;
inline constexpr int Incomplete = 3;
} // namespace StatusPicture

// The colours of the project's status light.
namespace ProjectLightColour {
inline constexpr ColorRef Green = 0x33FF66;
inline constexpr ColorRef Yellow = 0x00FFFF;
inline constexpr ColorRef Red = 0x0000CC;
} // namespace ProjectLightColour

// The picture of the price button for a price display mode.
enum class PricePicture { List, Purchase, Selling, None };

// One row of the list: a row of a position (one per description line) or an empty separator row.
struct ListLine {
    int Position = -1; // the position's index; -1 for an empty row
    int Picture = StatusPicture::None;
    bool Bold = false;
    std::array<std::string, ListColumnIndex::Count> Texts;
};

// What the list shows besides its rows.
struct ListTotals {
    std::string TotalText; // empty when no price is shown
    ColorRef ProjectLight = ProjectLightColour::Green;
    PricePicture Price = PricePicture::None;
    bool WithVat = false;
};

// Everything the list shows of a project, every row with its texts.
struct ListContent : ListTotals {
    std::vector<ListLine> Lines;
};

// The list rows of the project's positions in the price display mode, all written at once (the list itself
// writes only the rows it shows, CPositionListRows): the first row of a position carries its status picture,
// number, amount and prices, and every description line after the first gets a row of its own. A position
// whose bytes cannot be read is reported and keeps its first row without description.
ListContent BuildListContent(const CProjectData& project, const CDiscountSettings& discounts, int priceDisplayMode);

PricePicture PricePictureOf(int priceDisplayMode);
