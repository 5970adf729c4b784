/*
 * Remembers a position by its index and its bytes so that it can be found again after the project
 * changed. IndexIn first checks the remembered index, then searches every position. A position
 * counts as the same only while it holds the same data pointer and size, so a copy with equal
 * content does not match.
 */
#include "core/listview/TrackedPosition.h"

#include "core/project/ProjectData.h"

#include <algorithm>

namespace {

bool Holds(const PositionEntry& entry, const CSharedBytes& bytes)
{
    return entry.Data.GetData() == bytes.GetData() && entry.Data.GetSize() == bytes.GetSize();
}

} // namespace

CTrackedPosition::CTrackedPosition(const CProjectData& project, int index)
{
    // A negative index or one past the end leaves the tracker without an index or bytes.
    if (const PositionEntry* entry = index >= 0 ? project.GetPosition(static_cast<std::size_t>(index)) : nullptr) {
        m_index = index;
        m_bytes = entry->Data;
    }
}

int CTrackedPosition::IndexIn(const CProjectData& project) const
{
    if (m_index < 0)
        return -1;
    if (const PositionEntry* entry = project.GetPosition(static_cast<std::size_t>(m_index));
        entry != nullptr && Holds(*entry, m_bytes))
        return m_index;
    // Positions without bytes cannot be told apart: such a one is known only at its index.
    if (m_bytes.GetData() == nullptr)
        return -1;
    const std::vector<PositionEntry>& positions = project.GetPositions();
    // The first position holding the same bytes wins.
    const auto moved = std::find_if(positions.begin(), positions.end(),
                                    [this](const PositionEntry& entry) { return Holds(entry, m_bytes); });
    return moved == positions.end() ? -1 : static_cast<int>(moved - positions.begin());
}
