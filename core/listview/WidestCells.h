#pragma once

#include "core/printdata/PositionPrices.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// The positions whose cells of one column are the widest of their kind, found without writing a text. Two
// cells are of a kind when their texts differ only in the digits before the decimal point (same content,
// decimals written, brackets, sign and font): of those the one with the greatest magnitude has the most digits
// and so, in a font whose digits are all equally wide, the widest text. Measuring the few texts of these
// positions gives the width the whole column needs. The decimals are those the text shows, so a damaged
// file's decimals counts make no more kinds than a text can show; a kind is found in constant time.
class CWidestCells {
public:
    void Offer(const PriceCell& cell, bool bold, int position);
    // One position per kind of cell offered, in the order the kinds came.
    std::vector<int> Positions() const;

private:
    struct Widest {
        double Magnitude;
        int Position;
    };

    std::unordered_map<std::uint32_t, std::size_t> m_kinds; // a kind's key to its place in m_widest
    std::vector<Widest> m_widest;
};
