#include "core/project/ProjectData.h"

#include <iterator>
#include <utility>

namespace {

PositionEntry NewEntry(CDataBlock&& bytes, int changed)
{
    PositionEntry entry;
    entry.Data = std::move(bytes);
    entry.Changed = changed;
    return entry;
}

} // namespace

int CProjectData::AppendPosition(const CDataBlock& bytes)
{
    CDataBlock copy;
    if (!copy.Assign(bytes))
        return 0;
    Positions.push_back(NewEntry(std::move(copy), 0));
    LastChange = Appended;
    return 1;
}

int CProjectData::AppendPosition(CDataBlock&& bytes)
{
    Positions.push_back(NewEntry(std::move(bytes), 0));
    LastChange = Appended;
    return 1;
}

int CProjectData::InsertPositionAt(std::size_t index, const CDataBlock& bytes)
{
    CDataBlock copy;
    if (index >= Positions.size() || !copy.Assign(bytes))
        return 0;
    Positions.insert(Positions.begin() + static_cast<std::ptrdiff_t>(index), NewEntry(std::move(copy), 1));
    LastChange = Inserted;
    return 1;
}

int CProjectData::ReplacePositionAt(std::size_t index, const CDataBlock& bytes)
{
    CDataBlock copy;
    if (index >= Positions.size() || !copy.Assign(bytes))
        return 0;
    TakeOverBytes(Positions[index], std::move(copy));
    return 1;
}

void CProjectData::TakeOverBytes(PositionEntry& entry, CDataBlock&& bytes)
{
    entry.Data = std::move(bytes);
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
