/*
 * Deduplicates fonts by a linear search on LogFont equality, returning the found or appended
 * position.
 */
#include "designer/document/FontTable.h"

#include <algorithm>

int FontTable::Add(const LogFont& font)
{
    auto found = std::find(m_fonts.begin(), m_fonts.end(), font);
    if (found == m_fonts.end())
        found = m_fonts.insert(m_fonts.end(), font);
    return static_cast<int>(found - m_fonts.begin());
}
