#include "core/listview/ClipboardPositions.h"

#include "core/stream/MemStream.h"

namespace {

constexpr std::size_t SizeFieldBytes = 4;

bool ReadPositions(CMemStream& stream, std::vector<CDataBlock>& positions)
{
    int version = 0;
    int count = 0;
    if (!stream.ReadInt(version) || version != ClipboardPositionsVersion || !stream.ReadInt(count) || count < 0 ||
        static_cast<std::size_t>(count) > stream.Remaining() / SizeFieldBytes)
        return false;
    positions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        int size = 0;
        if (!stream.ReadInt(size) || size < 0 || static_cast<std::size_t>(size) > stream.Remaining())
            return false;
        CDataBlock& block = positions.emplace_back();
        if (!block.Allocate(static_cast<std::size_t>(size)) ||
            stream.Read(block.GetData(), static_cast<std::size_t>(size)) != static_cast<std::size_t>(size))
            return false;
    }
    return true;
}

} // namespace

int WriteClipboardPositions(CMemStream& stream, const std::vector<CByteReader>& positions)
{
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

bool ReadClipboardPositions(CMemStream& stream, std::vector<CDataBlock>& positions)
{
    stream.SeekToBegin();
    positions.clear();
    if (ReadPositions(stream, positions))
        return true;
    positions.clear();
    return false;
}
