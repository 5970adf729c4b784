#include "core/listview/WidestCells.h"

#include "platform/Numbers.h"

#include <cmath>

namespace {

// How a number cell is written: digits, or the word of an infinity or of NaN.
enum class Writing : std::uint32_t { Digits, Infinity, NotANumber };

Writing WritingOf(const PriceCell& cell)
{
    if (cell.Shown != PriceCell::Kind::Number || std::isfinite(cell.Value))
        return Writing::Digits;
    return std::isnan(cell.Value) ? Writing::NotANumber : Writing::Infinity;
}

// What tells the texts of a kind from those of others, packed into one key: the decimals written above seven
// bits of content, writing, brackets, sign and font.
std::uint32_t KindKey(const PriceCell& cell, bool bold)
{
    const bool number = cell.Shown == PriceCell::Kind::Number;
    const Writing writing = WritingOf(cell);
    // The words have no decimals, "nan" no sign: "inf", "-inf" and "nan" are a kind each.
    const int decimals = number && writing == Writing::Digits ? platform::FixedDecimals(cell.Decimals) : 0;
    const bool negative = number && writing != Writing::NotANumber && std::signbit(cell.Value);
    const bool bracketed = number && cell.Bracketed;
    return static_cast<std::uint32_t>(decimals) << 7 | static_cast<std::uint32_t>(cell.Shown) << 5 |
           static_cast<std::uint32_t>(writing) << 3 | static_cast<std::uint32_t>(bracketed) << 2 |
           static_cast<std::uint32_t>(negative) << 1 | static_cast<std::uint32_t>(bold);
}

} // namespace

void CWidestCells::Offer(const PriceCell& cell, bool bold, int position)
{
    // Every word of a kind is as wide as the others.
    const bool measured = cell.Shown == PriceCell::Kind::Number && WritingOf(cell) == Writing::Digits;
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
