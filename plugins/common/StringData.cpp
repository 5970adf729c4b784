/*
 * Encoding truncates the stream before writing, so earlier contents never survive. Decoding
 * rewinds its own by-value copy of the reader and writes the output only after both fields have
 * been read.
 */
#include "plugins/common/StringData.h"

#include "core/stream/MemStream.h"

namespace {
constexpr int kStringDataVersion = 1;
}

int EncodeStringData(CMemStream& stream, const std::string& text)
{
    stream.SetLength(0);
    stream.WriteInt(kStringDataVersion);
    stream.WriteString(text);
    return 1;
}

int DecodeStringData(CByteReader bytes, std::string* text)
{
    if (text == nullptr)
        return 0;
    bytes.SeekToBegin();
    int version = 0;
    if (!bytes.ReadInt(version) || version != kStringDataVersion)
        return 0;
    std::string read;
    if (!bytes.ReadString(read))
        return 0;
    *text = std::move(read);
    return 1;
}
