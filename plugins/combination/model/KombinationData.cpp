// KombinationData, the private data of combinations and complete devices:
//   int32 version 1, int8 kind, int8 orientation (1 not vertical), int32 insert programme,
//   int32 frame programme, int8 gangs n, then for the frame slot and segments 1 to n:
//   int32 device id (frame slot 0: without frame), int32 extras mask, int8 count k, k x int32 property ids.
#include "plugins/combination/model/Kombination.h"

#include "core/stream/MemStream.h"

#include <limits>

namespace combination {

namespace {

constexpr int kDataVersion = 1;
constexpr std::size_t kMaxProperties = std::numeric_limits<std::uint8_t>::max();

bool ReadSegment(CMemStream& stream, CSegment& segment)
{
    std::uint8_t count = 0;
    if (!stream.ReadInt(segment.DeviceId) || !stream.ReadInt(segment.ExtrasMask) || !stream.ReadByte(count) ||
        stream.Remaining() < std::size_t{count} * 4)
        return false;
    segment.Properties.resize(count);
    for (std::int32_t& id : segment.Properties)
        stream.ReadInt(id);
    return true;
}

} // namespace

bool CKombination::WriteData(CMemStream& stream) const
{
    stream.SetLength(0);
    stream.SeekToBegin();
    if (!IsKombination() && !IsDevice())
        return false;
    for (int i = 0; i <= m_gangs; ++i)
        if (m_segments[static_cast<std::size_t>(i)].Properties.size() > kMaxProperties)
            return false;
    stream.WriteInt(kDataVersion);
    stream.WriteByte(m_type);
    stream.WriteByte(m_orientation != Vertical ? 1 : 0);
    stream.WriteInt(m_insertProgramme);
    stream.WriteInt(m_frameProgramme);
    stream.WriteByte(m_gangs);
    for (int i = 0; i <= m_gangs; ++i) {
        const CSegment& segment = m_segments[static_cast<std::size_t>(i)];
        stream.WriteInt(segment.DeviceId);
        stream.WriteInt(segment.ExtrasMask);
        stream.WriteByte(static_cast<int>(segment.Properties.size()));
        for (const std::int32_t id : segment.Properties)
            stream.WriteInt(id);
    }
    return true;
}

bool CKombination::ReadData(CMemStream& stream)
{
    stream.SeekToBegin();
    int version = 0;
    std::uint8_t kind = 0, horizontal = 0, gangs = 0;
    std::int32_t insertProgramme = 0, frameProgramme = 0;
    if (!stream.ReadInt(version) || version != kDataVersion || !stream.ReadByte(kind) ||
        SegmentCount(kind) == 0 || !stream.ReadByte(horizontal) ||
        !stream.ReadInt(insertProgramme) || !stream.ReadInt(frameProgramme) || !stream.ReadByte(gangs) ||
        !GangsFit(kind, gangs))
        return false;
    std::vector<CSegment> read(static_cast<std::size_t>(SegmentCount(kind)));
    for (int i = 0; i <= gangs; ++i)
        if (!ReadSegment(stream, read[static_cast<std::size_t>(i)]))
            return false;

    m_type = kind;
    m_orientation = horizontal != 0 ? Horizontal : Vertical;
    m_insertProgramme = insertProgramme;
    m_frameProgramme = frameProgramme;
    m_gangs = gangs;
    m_withoutFrame = read[0].DeviceId == 0;
    m_segments = std::move(read);
    m_stateBits = 0;
    return true;
}

} // namespace combination
