/*
 * Writes and reads the versioned private data of a free position, both in the same field order.
 * The first int is the version, and a reader refuses any other value.
 */
#include "plugins/simple/freepos/FreiePositionData.h"

#include "core/stream/MemStream.h"

namespace {
constexpr int kFreiePositionDataVersion = 1;
}

void WriteFreiePositionData(CMemStream& stream, const FreiePositionData& record)
{
    // Without emptying, a reused stream would keep bytes of an earlier, longer record behind this
    // one.
    stream.SetLength(0);
    stream.WriteInt(kFreiePositionDataVersion);
    stream.WriteString(record.Unit);
    stream.WriteString(record.ArticleNr);
    stream.WriteString(record.Description);
    stream.WriteDouble(record.Price);
    stream.WriteInt(record.Extra);
    stream.WriteByte(record.Orderable ? 1 : 0);
}

bool ReadFreiePositionData(CByteReader bytes, FreiePositionData& record)
{
    bytes.SeekToBegin();
    int version = 0;
    if (!bytes.ReadInt(version) || version != kFreiePositionDataVersion)
        return false;
    // Reading goes into a copy, so bytes that end midway leave the caller's record untouched.
    // Fields outside the private data, such as Quantity and ManualNr, keep the caller's values.
    FreiePositionData read = record;
    std::uint8_t orderable = 0;
    if (!bytes.ReadString(read.Unit) || !bytes.ReadString(read.ArticleNr) || !bytes.ReadString(read.Description) ||
        !bytes.ReadDouble(read.Price) || !bytes.ReadInt(read.Extra) || !bytes.ReadByte(orderable))
        return false;
    // Any non-zero byte counts as orderable; 2 reads as true.
    read.Orderable = orderable != 0;
    record = std::move(read);
    return true;
}
