/*
 * Writes and reads the clipboard payload of positions, each position's bytes behind an int32 size.
 * ReadClipboardPositions wraps ReadPositions so that a failure anywhere leaves the list empty;
 * each position read is a part of the payload's shared bytes.
 */
#include "core/listview/ClipboardPositions.h"

#include "core/stream/MemStream.h"

namespace {

constexpr std::size_t SizeFieldBytes = 4;

bool ReadPositions(const CSharedBytes& payload, std::vector<CSharedBytes>& positions)
{
    CByteReader reader = payload;
    int version = 0;
    int count = 0;
    // Each position needs at least its four-byte size field, so with 10 bytes left the count is at
    // most 2. This also bounds the reserve below.
    if (!reader.ReadInt(version) || version != ClipboardPositionsVersion || !reader.ReadInt(count) || count < 0 ||
        static_cast<std::size_t>(count) > reader.Remaining() / SizeFieldBytes)
        return false;
    positions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        int size = 0;
        // GetPart fills the new element with the size bytes at the reader's place, and Skip then
        // moves the reader past them.
        if (!reader.ReadInt(size) || size < 0 ||
            !payload.GetPart(reader.GetPosition(), static_cast<std::size_t>(size), positions.emplace_back()) ||
            !reader.Skip(static_cast<std::size_t>(size)))
            return false;
    }
    return true;
}

} // namespace

int WriteClipboardPositions(CMemStream& stream, const std::vector<CByteReader>& positions)
{
    // Drops any earlier payload, then writes from the start.
    stream.SetLength(0);
    stream.SeekToBegin();
    stream.WriteInt(ClipboardPositionsVersion);
    stream.WriteInt(static_cast<int>(positions.size()));
    for (const CByteReader& bytes : positions) {
        stream.WriteInt(static_cast<int>(bytes.GetLength()));
        stream.Write(bytes.GetBuffer(), bytes.GetLength());
    }
    return 1;
}

bool ReadClipboardPositions(const CSharedBytes& payload, std::vector<CSharedBytes>& positions)
{
    positions.clear();
    if (ReadPositions(payload, positions))
        return true;
    positions.clear();
    return false;
}
