#pragma once

#include <cstdint>

namespace combination {

// How many list entries one pass over the catalogue may still read: no more than the file can hold. Lists
// that a damaged file makes overlap or repeat would otherwise multiply the work and the memory of a pass.
class CReadBudget {
public:
    explicit CReadBudget(std::int64_t entries) : m_left(entries) {}

    // Takes count entries; false, taking nothing, when fewer are left.
    bool Take(std::int64_t count)
    {
        if (count > m_left)
            return false;
        m_left -= count;
        return true;
    }

private:
    std::int64_t m_left;
};

} // namespace combination
