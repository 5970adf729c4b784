#include "plugins/simple/freepos/FreiePositionData.h"

#include "core/stream/MemStream.h"

namespace {
constexpr int kFreiePositionDataVersion = 1;
}

void WriteFreiePositionData(CMemStream& stream, const FreiePositionData& record)
{
    stream.SetLength(0);
    stream.WriteInt(kFreiePositionDataVersion);
    stream.WriteString(record.Unit);
    stream.WriteString(record.ArticleNr);
    stream.WriteString(record.Description);
    stream.WriteDouble(record.Price);
    stream.WriteInt(record.Extra);
    stream.WriteByte(record.Orderable ? 1 : 0);
}

bool ReadFreiePositionData(CMemStream& stream, FreiePositionData& record)
{
    stream.SeekToBegin();
    int version = 0;
    if (!stream.ReadInt(version) || version != kFreiePositionDataVersion)
        return false;
    FreiePositionData read = record;
    std::uint8_t orderable = 0;
    if (!stream.ReadString(read.Unit) || !stream.ReadString(read.ArticleNr) || !stream.ReadString(read.Description) ||
        !stream.ReadDouble(read.Price) || !stream.ReadInt(read.Extra) || !stream.ReadByte(orderable))
        return false;
    read.Orderable = orderable != 0;
    record = std::move(read);
    return true;
}
