/*
 * Holds the one encoder and decoder of KombinationData's byte form. WriteKombinationData runs all
 * its checks before it writes the first byte, so a refused write leaves only the emptied stream.
 * ReadKombinationData fills a local copy and moves it into the caller's data only after the last
 * segment is read, so a failed read changes nothing. Both pass the gang count through
 * KombinationGangsFit, so every count a writer puts out is one that a reader takes back.
 */
#include "plugins/combination/data/KombinationData.h"

#include "core/position/PositionCodes.h"
#include "core/stream/MemStream.h"

#include <limits>

namespace combination {

namespace {

constexpr int kDataVersion = 1;
// 255 is the most property ids that one count byte can announce.
constexpr std::size_t kMaxProperties = std::numeric_limits<std::uint8_t>::max();

// Checks that count × 4 bytes remain before resizing. A count byte that runs past the data
// therefore neither allocates nor reads ints that are not there, and after that check each ReadInt
// has its four bytes.
bool ReadSegment(CByteReader& bytes, SegmentData& segment)
{
    std::uint8_t count = 0;
    if (!bytes.ReadInt(segment.DeviceId) || !bytes.ReadInt(segment.ExtrasMask) || !bytes.ReadByte(count) ||
        bytes.Remaining() < std::size_t{count} * 4)
        return false;
    segment.Properties.resize(count);
    for (std::int32_t& id : segment.Properties)
        bytes.ReadInt(id);
    return true;
}

} // namespace

bool KombinationGangsFit(int kind, int gangs)
{
    // For example, a combination of 5 gangs fits and one of 6 does not. A complete device fits
    // only with 1 gang, and any other kind never fits.
    return kind == PositionKind::Kombination ? gangs >= 1 && gangs <= MaxKombinationGangs
                                             : kind == PositionKind::CompleteDevice && gangs == 1;
}

bool WriteKombinationData(CMemStream& stream, const KombinationData& data)
{
    stream.SetLength(0);
    stream.SeekToBegin();
    // The frame slot comes first, so three segments mean 2 gangs. An empty list gives −1, which no
    // kind fits.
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

bool ReadKombinationData(CByteReader bytes, KombinationData& data)
{
    bytes.SeekToBegin();
    int version = 0;
    std::uint8_t kind = 0, horizontal = 0, gangs = 0;
    KombinationData read;
    if (!bytes.ReadInt(version) || version != kDataVersion || !bytes.ReadByte(kind) ||
        !bytes.ReadByte(horizontal) || !bytes.ReadInt(read.InsertProgramme) ||
        !bytes.ReadInt(read.FrameProgramme) || !bytes.ReadByte(gangs) || !KombinationGangsFit(kind, gangs))
        return false;
    read.Kind = kind;
    read.Horizontal = horizontal != 0;
    // The gang count was checked above, so at most six segments are made: the frame slot plus one
    // per gang.
    read.Segments.resize(std::size_t{gangs} + 1);
    for (SegmentData& segment : read.Segments)
        if (!ReadSegment(bytes, segment))
            return false;
    data = std::move(read);
    return true;
}

} // namespace combination
