#include "core/project/ProjectData.h"

#include "platform/Memory.h"

#include <cstring>
#include <iterator>
#include <new>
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

void CProjectData::KeepFileBytes(CMemStream&& bytes, std::size_t positions)
{
    // Positions that lie in earlier file bytes take a copy of their own before those go.
    for (PositionEntry& entry : Positions) {
        if (!entry.Data.IsView())
            continue;
        CDataBlock own;
        if (!own.Assign(entry.Data))
            throw std::bad_alloc();
        entry.Data = std::move(own);
    }
    m_fileBytes.Positions = 0;
    m_fileBytes.Bytes = std::move(bytes);
    Positions.reserve(Positions.size() + positions);
    platform::PrepareForFilling(Positions.data() + Positions.size(), positions * sizeof(PositionEntry));
}

int CProjectData::AppendFromFileBytes(std::size_t offset, int size)
{
    CMemStream& file = m_fileBytes.Bytes;
    if (size < 0 || offset > file.GetLength() || static_cast<std::size_t>(size) > file.GetLength() - offset)
        return 0;
    CDataBlock view = CDataBlock::ViewOf(file.GetBuffer() + offset, size);
    if (view.IsView())
        ++m_fileBytes.Positions;
    return AppendPosition(std::move(view));
}

CProjectData::FileBytes& CProjectData::FileBytes::operator=(const FileBytes&)
{
    Bytes = CMemStream();
    Positions = 0;
    return *this;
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
    return index < Positions.size() && CopyBytesInto(Positions[index], bytes.GetData(), bytes.GetSize()) ? 1 : 0;
}

bool CProjectData::CopyBytesInto(PositionEntry& entry, const void* data, int size)
{
    if (size == entry.Data.GetSize()) {
        if (size > 0)
            std::memmove(entry.Data.GetData(), data, static_cast<std::size_t>(size));
    } else {
        CDataBlock copy;
        if (!copy.SetData(data, static_cast<std::size_t>(size)))
            return false;
        DropBytes(entry);
        entry.Data = std::move(copy);
    }
    entry.Changed = 1;
    entry.CachedManualNrFlag = 0;
    entry.CachedManualNr.clear();
    LastChange = Replaced;
    return true;
}

void CProjectData::DropBytes(PositionEntry& entry)
{
    if (entry.Data.IsView() && --m_fileBytes.Positions == 0)
        m_fileBytes.Bytes = CMemStream();
    entry.Data = CDataBlock();
}

int CProjectData::RemovePositionAt(std::size_t index)
{
    if (index >= Positions.size())
        return 0;
    DropBytes(Positions[index]);
    Positions.erase(Positions.begin() + static_cast<std::ptrdiff_t>(index));
    PositionsDeleted = 1;
    LastChange = Removed;
    return 1;
}

int CProjectData::RemoveAllPositions()
{
    Positions.clear();
    m_fileBytes = FileBytes();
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
