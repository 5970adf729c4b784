#pragma once

#include "core/printdata/PositionPrices.h"

#include <vector>

// The positions whose cells of one column are the widest of their kind, found without writing a text. Two
// cells are of a kind when they differ only in the digits before their decimal point (same content, decimals,
// brackets, sign and font): of those the one with the greatest magnitude has the most digits and so, in a font
// whose digits are all equally wide, the widest text. Measuring the few texts of these positions gives the
// width the whole column needs.
class CWidestCells {
public:
    void Offer(const PriceCell& cell, bool bold, int position);
    // One position per kind of cell offered, in the order the kinds came.
    std::vector<int> Positions() const;

private:
    struct Kind {
        PriceCell::Kind Shown;
        int Decimals;
        bool Bracketed;
        bool Negative;
        bool Finite;
        bool Bold;
        bool operator==(const Kind&) const = default;
    };
    struct Widest {
        Kind Of;
        double Magnitude;
        int Position;
    };

    std::vector<Widest> m_widest;
};
