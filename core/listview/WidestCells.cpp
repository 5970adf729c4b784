#include "core/listview/WidestCells.h"

#include <algorithm>
#include <cmath>

void CWidestCells::Offer(const PriceCell& cell, bool bold, int position)
{
    const bool number = cell.Shown == PriceCell::Kind::Number;
    const bool finite = !number || std::isfinite(cell.Value);
    const Kind kind{cell.Shown,
                    number ? cell.Decimals : 0,
                    number && cell.Bracketed,
                    number && std::signbit(cell.Value),
                    finite,
                    bold};
    // Infinities and NaN are written as words; every one of a kind is as wide as the others.
    const double magnitude = number && finite ? std::fabs(cell.Value) : 0.0;
    const auto known = std::find_if(m_widest.begin(), m_widest.end(), [&](const Widest& w) { return w.Of == kind; });
    if (known == m_widest.end())
        m_widest.push_back({kind, magnitude, position});
    else if (magnitude > known->Magnitude)
        *known = {kind, magnitude, position};
}

std::vector<int> CWidestCells::Positions() const
{
    std::vector<int> positions;
    positions.reserve(m_widest.size());
    for (const Widest& widest : m_widest)
        positions.push_back(widest.Position);
    return positions;
}
