/*
 * Writes and reads a title's private data. Writing always emits the current version, while reading
 * also accepts the older text-only versions and reads the level only for the current one.
 */
#include "plugins/simple/title/TitelData.h"

#include "core/stream/MemStream.h"

namespace {
constexpr int kTitelDataVersion = 2;
}

void WriteTitelData(CMemStream& stream, const std::string& text, int level)
{
    stream.SetLength(0);
    stream.WriteInt(kTitelDataVersion);
    stream.WriteString(text);
    stream.WriteInt(level);
}

bool ReadTitelData(CByteReader bytes, std::string& text, int& level)
{
    bytes.SeekToBegin();
    int version = 0;
    // The unsigned cast turns a negative version into a huge number, so it is refused like 3 and
    // above.
    if (!bytes.ReadInt(version) || static_cast<unsigned>(version) > kTitelDataVersion)
        return false;
    std::string readText;
    int readLevel = 0;
    if (!bytes.ReadString(readText))
        return false;
    if (version == kTitelDataVersion && !bytes.ReadInt(readLevel))
        return false;
    text = std::move(readText);
    level = readLevel;
    return true;
}
