#include "core/project/ProjectData.h"

#include "platform/Memory.h"

#include <utility>

namespace {

PositionEntry NewEntry(CSharedBytes&& bytes, int changed)
{
    PositionEntry entry;
    entry.Data = std::move(bytes);
    entry.Changed = changed;
    return entry;
}

bool CopyOf(const CDataBlock& block, CSharedBytes& copy)
{
    return copy.CopyFrom(block.GetData(), static_cast<std::size_t>(block.GetSize()));
}

} // namespace

int CProjectData::AppendPosition(const CDataBlock& bytes)
{
    CSharedBytes copy;
    return CopyOf(bytes, copy) ? AppendPosition(std::move(copy)) : 0;
}

int CProjectData::AppendPosition(CSharedBytes bytes)
{
    Positions.push_back(NewEntry(std::move(bytes), 0));
    LastChange = Appended;
    return 1;
}

void CProjectData::ReservePositions(std::size_t count)
{
    Positions.reserve(Positions.size() + count);
    platform::PrepareForFilling(Positions.data() + Positions.size(), count * sizeof(PositionEntry));
}

int CProjectData::InsertPositionAt(std::size_t index, const CDataBlock& bytes)
{
    if (index >= Positions.size())
        return 0;
    CSharedBytes copy;
    return CopyOf(bytes, copy) ? InsertPositionAt(index, std::move(copy)) : 0;
}

int CProjectData::InsertPositionAt(std::size_t index, CSharedBytes bytes)
{
    if (index >= Positions.size())
        return 0;
    Positions.insert(Positions.begin() + static_cast<std::ptrdiff_t>(index), NewEntry(std::move(bytes), 1));
    LastChange = Inserted;
    return 1;
}

int CProjectData::ReplacePositionAt(std::size_t index, const CDataBlock& bytes)
{
    return index < Positions.size() &&
                   ReplaceBytes(Positions[index], bytes.GetData(), static_cast<std::size_t>(bytes.GetSize()))
               ? 1
               : 0;
}

int CProjectData::ReplacePositionAt(std::size_t index, CSharedBytes bytes)
{
    if (index >= Positions.size())
        return 0;
    PositionEntry& entry = Positions[index];
    if (!entry.Data.Equals(bytes.GetData(), bytes.GetSize()))
        entry.Data = std::move(bytes);
    MarkReplaced(entry);
    return 1;
}

bool CProjectData::ReplaceBytes(PositionEntry& entry, const void* data, std::size_t size)
{
    if (!entry.Data.Equals(data, size)) {
        CSharedBytes copy;
        if (!copy.CopyFrom(data, size))
            return false;
        entry.Data = std::move(copy);
    }
    MarkReplaced(entry);
    return true;
}

void CProjectData::MarkReplaced(PositionEntry& entry)
{
    entry.Changed = 1;
    entry.CachedManualNrFlag = 0;
    entry.CachedManualNr.clear();
    LastChange = Replaced;
}

int CProjectData::RemovePositionAt(std::size_t index)
{
    if (index >= Positions.size())
        return 0;
    Positions.erase(Positions.begin() + static_cast<std::ptrdiff_t>(index));
    PositionsDeleted = 1;
    LastChange = Removed;
    return 1;
}

int CProjectData::RemoveAllPositions()
{
    Positions.clear();
    LastChange = NoChange;
    return 1;
}

int CProjectData::GetNumberText(std::size_t index, std::string& text) const
{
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
    return index < Positions.size() ? &Positions[index] : nullptr;
}
