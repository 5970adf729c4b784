/*
 * Keeps a project's positions as a vector of entries, each holding one position's shared bytes
 * together with its renumbering and selection state. Appending, inserting, replacing and removing
 * record the kind of change in LastChange. Inserted and replaced entries are marked Changed,
 * appended ones are not, and removing sets PositionsDeleted. Methods taking an index return 0 when
 * it lies past the end and 1 on success; GetNumberText has its own codes.
 */
#include "core/project/ProjectData.h"

#include "platform/Memory.h"

#include <utility>

namespace {

// Number text and cached manual number start empty until a renumbering fills them.
PositionEntry NewEntry(CSharedBytes&& bytes, int changed)
{
    PositionEntry entry;
    entry.Data = std::move(bytes);
    entry.Changed = changed;
    return entry;
}

} // namespace

int CProjectData::AppendPosition(CSharedBytes bytes)
{
    Positions.push_back(NewEntry(std::move(bytes), 0));
    // Appended entries aren't marked Changed, unlike inserted ones.
    LastChange = Appended;
    return 1;
}

void CProjectData::ReservePositions(std::size_t count)
{
    Positions.reserve(Positions.size() + count);
    // The range starts at the current end and spans the room the reserve just made for count
    // entries.
    platform::PrepareForFilling(Positions.data() + Positions.size(), count * sizeof(PositionEntry));
}

int CProjectData::InsertPositionAt(std::size_t index, CSharedBytes bytes)
{
    // An index equal to the size is refused, so inserting can't append; AppendPosition does that.
    if (index >= Positions.size())
        return 0;
    Positions.insert(Positions.begin() + static_cast<std::ptrdiff_t>(index), NewEntry(std::move(bytes), 1));
    LastChange = Inserted;
    return 1;
}

int CProjectData::ReplacePositionAt(std::size_t index, CSharedBytes bytes)
{
    if (index >= Positions.size())
        return 0;
    // The bytes of a rebuilt position mostly come back as they were: the entry keeps its own, shared with
    // the file's bytes where they lie there.
    PositionEntry& entry = Positions[index];
    if (!entry.Data.Equals(bytes.GetData(), bytes.GetSize()))
        entry.Data = std::move(bytes);
    // Set even when the bytes were equal and kept.
    entry.Changed = 1;
    // Cleared so the next renumbering reads the typed-in number from the bytes again.
    entry.CachedManualNrFlag = 0;
    entry.CachedManualNr.clear();
    LastChange = Replaced;
    return 1;
}

int CProjectData::RemovePositionAt(std::size_t index)
{
    if (index >= Positions.size())
        return 0;
    Positions.erase(Positions.begin() + static_cast<std::ptrdiff_t>(index));
    // Stays 1 afterwards; RemoveAllPositions doesn't touch it.
    PositionsDeleted = 1;
    LastChange = Removed;
    return 1;
}

int CProjectData::RemoveAllPositions()
{
    Positions.clear();
    // Clearing everything resets LastChange to NoChange, not Removed.
    LastChange = NoChange;
    return 1;
}

int CProjectData::GetNumberText(std::size_t index, std::string& text) const
{
    // 1 means out of range, 2 means no number yet, and 0 means the text was copied.
    if (index >= Positions.size())
        return 1;
    if (Positions[index].NumberText.empty())
        return 2;
    text = Positions[index].NumberText;
    return 0;
}

int CProjectData::ClearSelection()
{
    for (PositionEntry& entry : Positions)
        entry.Selected = 0;
    // Returns how many entries were cleared.
    return static_cast<int>(Positions.size());
}

int CProjectData::SetSelected(std::size_t index, int selected)
{
    if (index >= Positions.size())
        return 0;
    Positions[index].Selected = selected;
    return 1;
}

const PositionEntry* CProjectData::GetPosition(std::size_t index) const
{
    // Null for an index past the end.
    return index < Positions.size() ? &Positions[index] : nullptr;
}
