#include "plugins/combination/data/KombinationData.h"

#include "core/position/PositionCodes.h"
#include "core/stream/MemStream.h"

#include <limits>

namespace combination {

namespace {

constexpr int kDataVersion = 1;
constexpr std::size_t kMaxProperties = std::numeric_limits<std::uint8_t>::max();

bool ReadSegment(CMemStream& stream, SegmentData& segment)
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

bool KombinationGangsFit(int kind, int gangs)
{
    return kind == PositionKind::Kombination ? gangs >= 1 && gangs <= MaxKombinationGangs
                                             : kind == PositionKind::CompleteDevice && gangs == 1;
}

bool WriteKombinationData(CMemStream& stream, const KombinationData& data)
{
    stream.SetLength(0);
    stream.SeekToBegin();
    const int gangs = static_cast<int>(data.Segments.size()) - 1;
    if (!KombinationGangsFit(data.Kind, gangs))
        return false;
    for (const SegmentData& segment : data.Segments)
        if (segment.Properties.size() > kMaxProperties)
            return false;
    stream.WriteInt(kDataVersion);
    stream.WriteByte(data.Kind);
    stream.WriteByte(data.Horizontal ? 1 : 0);
    stream.WriteInt(data.InsertProgramme);
    stream.WriteInt(data.FrameProgramme);
    stream.WriteByte(gangs);
    for (const SegmentData& segment : data.Segments) {
        stream.WriteInt(segment.DeviceId);
        stream.WriteInt(segment.ExtrasMask);
        stream.WriteByte(static_cast<int>(segment.Properties.size()));
        for (const std::int32_t id : segment.Properties)
            stream.WriteInt(id);
    }
    return true;
}

bool ReadKombinationData(CMemStream& stream, KombinationData& data)
{
    stream.SeekToBegin();
    int version = 0;
    std::uint8_t kind = 0, horizontal = 0, gangs = 0;
    KombinationData read;
    if (!stream.ReadInt(version) || version != kDataVersion || !stream.ReadByte(kind) ||
        !stream.ReadByte(horizontal) || !stream.ReadInt(read.InsertProgramme) ||
        !stream.ReadInt(read.FrameProgramme) || !stream.ReadByte(gangs) || !KombinationGangsFit(kind, gangs))
        return false;
    read.Kind = kind;
    read.Horizontal = horizontal != 0;
    read.Segments.resize(std::size_t{gangs} + 1);
    for (SegmentData& segment : read.Segments)
        if (!ReadSegment(stream, segment))
            return false;
    data = std::move(read);
    return true;
}

} // namespace combination
