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

bool ReadTitelData(CMemStream& stream, std::string& text, int& level)
{
    stream.SeekToBegin();
    int version = 0;
    if (!stream.ReadInt(version) || static_cast<unsigned>(version) > kTitelDataVersion)
        return false;
    std::string readText;
    int readLevel = 0;
    if (!stream.ReadString(readText))
        return false;
    if (version == kTitelDataVersion && !stream.ReadInt(readLevel))
        return false;
    text = std::move(readText);
    level = readLevel;
    return true;
}
