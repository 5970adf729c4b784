/*
 * Proposes the number for a new last position from the typed-in number cached on the last position
 * at the last renumbering. The digits that end it are read as a number and ManualStep is added.
 * The sum, zero-padded to the digit run's width, follows the text that stood before the digits.
 */
#include "core/project/ProjectData.h"

#include "core/numbering/DecimalText.h"

#include <cstdint>

namespace {

// Digit runs longer than this cannot be counted on in 64 bits; they get no proposal.
constexpr int MaxCountedDigits = 18;

// Like printf's "%0*lld": at least width characters, the sign included.
std::string SignedZeroPadded(std::int64_t value, int width)
{
    // The value is negative only through a negative step. For example, 7 - 10 = -3 with width 3
    // gives "-03": the sign takes one place of the width.
    if (value >= 0)
        return ZeroPaddedDecimal(static_cast<std::uint64_t>(value), static_cast<std::size_t>(width));
    std::string text(1, '-');
    text += ZeroPaddedDecimal(static_cast<std::uint64_t>(-value), static_cast<std::size_t>(width - 1));
    return text;
}

} // namespace

int CProjectData::CountTrailingDigits(std::string_view text)
{
    int count = 0;
    for (auto c = text.rbegin(); c != text.rend() && *c >= '0' && *c <= '9'; ++c)
        ++count;
    return count;
}

bool CProjectData::ProposeNextNumber(std::string& text) const
{
    if (Positions.empty() || Positions.back().CachedManualNrFlag == 0)
        return false;
    std::string typed = Positions.back().CachedManualNr;
    if (!typed.empty() && typed.front() == CNumberingScheme::ManualPrefix)
        return false;

    // Trailing whitespace goes first, so "5 " gives "15". Text of whitespace only becomes empty,
    // since npos + 1 is 0, and gets no proposal.
    typed.erase(typed.find_last_not_of(" \t\n\v\f\r") + 1);
    const int digits = CountTrailingDigits(typed);
    // Eighteen digits stay below 10^18, well inside the int64 range.
    if (digits == 0 || digits > MaxCountedDigits)
        return false;

    const std::size_t digitsAt = typed.size() - static_cast<std::size_t>(digits);
    std::int64_t value = 0;
    for (std::size_t i = digitsAt; i < typed.size(); ++i)
        value = value * 10 + (typed[i] - '0');
    text = typed.substr(0, digitsAt) + SignedZeroPadded(value + NumberingScheme.ManualStep, digits);
    return true;
}
