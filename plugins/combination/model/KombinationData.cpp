// The combination's side of KombinationData: what it stores goes through the one writer and reader of the
// byte form.
#include "plugins/combination/model/Kombination.h"

#include "plugins/combination/data/KombinationData.h"

namespace combination {

bool CKombination::WriteData(CMemStream& stream) const
{
    // The orientation is stored as one flag, so anything but Vertical is written as horizontal.
    KombinationData data{m_type, m_orientation != Vertical, m_insertProgramme, m_frameProgramme, {}};
    if (!m_segments.empty())
        data.Segments.assign(m_segments.begin(), m_segments.begin() + m_gangs + 1);
    return WriteKombinationData(stream, data);
}

bool CKombination::ReadData(CByteReader bytes)
{
    KombinationData data;
    if (!ReadKombinationData(bytes, data))
        return false;
    m_type = data.Kind;
    m_orientation = data.Horizontal ? Horizontal : Vertical;
    m_insertProgramme = data.InsertProgramme;
    m_frameProgramme = data.FrameProgramme;
    // The frame slot is subtracted from the segment count to give the gangs back.
    m_gangs = static_cast<int>(data.Segments.size()) - 1;
    // Slots beyond the stored ones stay fresh. Assigning through SegmentData copies only the
    // stored part and leaves the evaluation fields at their defaults.
    m_segments.assign(static_cast<std::size_t>(SegmentCount(m_type)), CSegment{});
    for (std::size_t i = 0; i < data.Segments.size(); ++i)
        static_cast<SegmentData&>(m_segments[i]) = std::move(data.Segments[i]);
    // Without-frame is not stored; a frame slot with device 0 reads back as without frame.
    m_withoutFrame = m_segments[0].DeviceId == 0;
    m_stateBits = 0;
    return true;
}

bool CKombination::ReadEvaluated(CByteReader bytes)
{
    if (!ReadData(bytes))
        return false;
    Evaluate();
    return true;
}

std::unique_ptr<CKombination> ReadEvaluatedKombination(const CKatalog& katalog, const platform::StringTable& strings,
                                                       const CExeFunctions& exe, CByteReader data)
{
    auto kombination = std::make_unique<CKombination>(katalog, strings, exe);
    // When the data is refused, the new object is destroyed and null is returned.
    return kombination->ReadEvaluated(data) ? std::move(kombination) : nullptr;
}

} // namespace combination
