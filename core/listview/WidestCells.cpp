#include "core/listview/WidestCells.h"

#include "platform/Numbers.h"

#include <cmath>

namespace {

// What tells the texts of a kind from those of others, packed into one key: the decimals written above six
// bits of content, brackets, sign, finiteness and font.
std::uint32_t KindKey(const PriceCell& cell, bool bold)
{
    const bool number = cell.Shown == PriceCell::Kind::Number;
    const bool finite = !number || std::isfinite(cell.Value);
    // Infinities and NaN are written as words without decimals, "nan" without a sign.
    const int decimals = number && finite ? platform::FixedDecimals(cell.Decimals) : 0;
    const bool negative = number && (finite ? std::signbit(cell.Value) : cell.Value < 0);
    const bool bracketed = number && cell.Bracketed;
    return static_cast<std::uint32_t>(decimals) << 6 | static_cast<std::uint32_t>(cell.Shown) << 4 |
           static_cast<std::uint32_t>(bracketed) << 3 | static_cast<std::uint32_t>(negative) << 2 |
           static_cast<std::uint32_t>(finite) << 1 | static_cast<std::uint32_t>(bold);
}

} // namespace

void CWidestCells::Offer(const PriceCell& cell, bool bold, int position)
{
    // Every word of a kind is as wide as the others.
    const bool measured = cell.Shown == PriceCell::Kind::Number && std::isfinite(cell.Value);
    const double magnitude = measured ? std::fabs(cell.Value) : 0.0;
    const auto [kind, added] = m_kinds.try_emplace(KindKey(cell, bold), m_widest.size());
    if (added)
        m_widest.push_back({magnitude, position});
    else if (Widest& widest = m_widest[kind->second]; magnitude > widest.Magnitude)
        widest = {magnitude, position};
}

std::vector<int> CWidestCells::Positions() const
{
    std::vector<int> positions;
    positions.reserve(m_widest.size());
    for (const Widest& widest : m_widest)
        positions.push_back(widest.Position);
    return positions;
}
