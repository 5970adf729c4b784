#pragma once

#include "import/roomplan/ImportSettings.h"
#include "import/roomplan/RaumplanerRoom.h"

#include <string>
#include <vector>

// What a row of the review list stands for. Item holds the item's index for a single device, else its kind.
struct ReviewRowKey {
    static constexpr int Heading = -1;     // a room's heading, or the empty row between rooms (Room -1)
    static constexpr int Kombination = -2; // a joined combination and each of its gang rows
    static constexpr int Lamp = -3;

    int Room = -1;
    int Item = Heading;

    bool IsSingleDevice() const { return Item >= 0; }
};

enum class ReviewRowStyle {
    Plain,
    Bold, // a room's heading and the empty rows
    Blue, // a joined combination
    Red,  // a single device used up in the review: it is not imported
};

struct ReviewRow {
    ReviewRowKey Key;
    std::string Menge;
    std::string Beschreibung;
    ReviewRowStyle Style = ReviewRowStyle::Plain;
};

// The rows of the review list: for every room its heading and its items, an empty row between rooms; a joined
// combination with one numbered row per gang under it.
std::vector<ReviewRow> BuildReviewRows(const std::vector<RaumplanerRoom>& rooms, const ImportSettings& settings);
