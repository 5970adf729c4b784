#include "core/projectfile/ProjectFile.h"

#include "core/project/ProjectData.h"
#include "core/projectfile/ProjectFileChecks.h"
#include "core/projectfile/ProjectFileFormat.h"
#include "core/stream/MemStream.h"
#include "core/stream/SharedBytes.h"
#include "core/strings/FormatText.h"
#include "core/strings/MainStrings.h"
#include "platform/Messages.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int MsgFileDamaged = 4030;
constexpr int MsgNoProjectFile = 4031;
constexpr int MsgWrongVersion = 4032;
constexpr int MsgChecksumAsk = 4033;

// The smallest byte form of one position (its size alone) and of one numbering rule (three ints and two
// empty texts): a count larger than the remaining bytes can hold is refused before anything is allocated.
constexpr std::size_t MinPositionBytes = 4;
constexpr std::size_t MinRuleBytes = 5 * 4;

bool ReadCount(CMemStream& stream, std::size_t minBytesEach, int& count)
{
    return stream.ReadInt(count) && count >= 0 &&
           static_cast<std::size_t>(count) <= stream.Remaining() / minBytesEach;
}

// The eight project texts in file order.
bool ReadProjectTexts(CMemStream& stream, CProjectData& project)
{
    for (std::string* text : {&project.ProjectNr, &project.ProjectInfo, &project.Salutation, &project.Name1,
                              &project.Name2, &project.Street, &project.Zipcode, &project.City}) {
        if (!stream.ReadString(*text))
            return false;
    }
    return true;
}

// The blob sizes of the positions, each checked against the bytes that remain; the stream is left after the
// last blob.
bool ReadPositionSizes(CMemStream& stream, std::vector<int>& sizes)
{
    int count = 0;
    if (!ReadCount(stream, MinPositionBytes, count))
        return false;
    sizes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        int size = 0;
        if (!stream.ReadInt(size) || size < 0 || !stream.Skip(static_cast<std::size_t>(size)))
            return false;
        sizes.push_back(size);
    }
    return true;
}

// The positions stay where they lie in the file's bytes, which they share: the file is held once, for as long
// as any position lies in it.
void KeepPositions(CMemStream& stream, std::size_t firstSize, const std::vector<int>& sizes, CProjectData& project)
{
    const CSharedBytes file = stream.ShareBytes();
    project.ReservePositions(sizes.size());
    std::size_t offset = firstSize;
    for (const int size : sizes) {
        offset += 4;
        CSharedBytes position;
        if (file.GetPart(offset, static_cast<std::size_t>(size), position))
            project.AppendPosition(std::move(position));
        offset += static_cast<std::size_t>(size);
    }
}

// The optional tail: the rules when at least one int remains after the positions, then the step after a
// typed-in number when again at least one int remains.
bool ReadNumberingTail(CMemStream& stream, CNumberingScheme& scheme)
{
    if (stream.Remaining() < 4)
        return true;
    int count = 0;
    if (!ReadCount(stream, MinRuleBytes, count))
        return false;
    for (int i = 0; i < count; ++i) {
        int level = 0;
        LevelFormat rule;
        if (!stream.ReadInt(level) || !stream.ReadString(rule.Format) || !stream.ReadInt(rule.Start) ||
            !stream.ReadInt(rule.Step) || !stream.ReadString(rule.Separator))
            return false;
        scheme.Rules[level] = rule;
    }
    if (stream.Remaining() >= 4)
        stream.ReadInt(scheme.ManualStep);
    return true;
}

// At least the bytes of the file: the header, the positions and room for texts and rules.
std::size_t ExpectedFileSize(const CProjectData& project)
{
    std::size_t size = 4096;
    for (const std::string* text : {&project.ProjectNr, &project.ProjectInfo, &project.Salutation, &project.Name1,
                                    &project.Name2, &project.Street, &project.Zipcode, &project.City})
        size += 4 + text->size();
    for (const PositionEntry& entry : project.GetPositions())
        size += 4 + entry.Data.GetSize();
    for (const auto& [level, rule] : project.NumberingScheme.Rules)
        size += 20 + rule.Format.size() + rule.Separator.size();
    return size;
}

} // namespace

int RefuseDamagedFile()
{
    platform::ShowMessage(LoadMainString(MsgFileDamaged), platform::MessageButtons::Ok,
                          platform::MessageIcon::Error);
    return 0;
}

int ValidSellingLevel(int level)
{
    return level >= 1 && level <= 3 ? level : 1;
}

int WriteProjectFile(const CProjectData& project, CMemStream& stream)
{
    // Sized once for the whole file, so that a large project is not copied again and again while it grows;
    // cut to the bytes written at the end.
    stream.SetLength(0);
    stream.SetLength(ExpectedFileSize(project));
    stream.SeekToBegin();
    stream.Write(ProjectFileFormat::Magic.data(), ProjectFileFormat::Magic.size());
    stream.WriteInt(ProjectFileFormat::Version);
    stream.WriteInt(0); // the checksum, filled in last

    for (const std::string* text : {&project.ProjectNr, &project.ProjectInfo, &project.Salutation, &project.Name1,
                                    &project.Name2, &project.Street, &project.Zipcode, &project.City})
        stream.WriteString(*text);
    stream.WriteInt(project.SellingLevel);

    stream.WriteInt(static_cast<int>(project.GetCount()));
    for (const PositionEntry& entry : project.GetPositions()) {
        stream.WriteInt(static_cast<int>(entry.Data.GetSize()));
        stream.Write(entry.Data.GetData(), entry.Data.GetSize());
    }

    const CNumberingScheme& scheme = project.NumberingScheme;
    stream.WriteInt(static_cast<int>(scheme.Rules.size()));
    for (const auto& [level, rule] : scheme.Rules) {
        stream.WriteInt(level);
        stream.WriteString(rule.Format);
        stream.WriteInt(rule.Start);
        stream.WriteInt(rule.Step);
        stream.WriteString(rule.Separator);
    }
    stream.WriteInt(scheme.ManualStep);
    stream.SetLength(stream.GetPosition());

    const std::uint32_t checksum = stream.Crc32(ProjectFileFormat::BodyOffset);
    stream.Seek(static_cast<std::int64_t>(ProjectFileFormat::ChecksumOffset));
    stream.WriteInt(static_cast<int>(checksum));
    stream.SeekToEnd();
    return 1;
}

int ReadProjectFile(CMemStream&& stream, CProjectData& project, const LegacyProjectReader& readLegacy)
{
    project.RemoveAllPositions();
    project.NumberingScheme.Rules.clear();

    if (stream.GetLength() < ProjectFileFormat::Magic.size())
        return RefuseDamagedFile();

    stream.SeekToBegin();
    int signature = 0;
    stream.ReadInt(signature);
    if (signature == ProjectFileFormat::LegacySignature && readLegacy)
        return readLegacy(stream, project);

    if (std::memcmp(stream.GetBuffer(), ProjectFileFormat::Magic.data(), ProjectFileFormat::Magic.size()) == 0)
        return ReadProjectVersion1(std::move(stream), project);

    platform::ShowMessage(LoadMainString(MsgNoProjectFile), platform::MessageButtons::Ok,
                          platform::MessageIcon::Error);
    return 0;
}

int ReadProjectVersion1(CMemStream&& stream, CProjectData& project)
{
    stream.Seek(static_cast<std::int64_t>(ProjectFileFormat::VersionOffset));
    int version = 0;
    if (!stream.ReadInt(version))
        return RefuseDamagedFile();
    if (version != ProjectFileFormat::Version) {
        platform::ShowMessage(FormatText(LoadMainString(MsgWrongVersion), version));
        return 0;
    }

    int storedChecksum = 0;
    if (!stream.ReadInt(storedChecksum))
        return RefuseDamagedFile();
    if (static_cast<std::uint32_t>(storedChecksum) != stream.Crc32(ProjectFileFormat::BodyOffset) &&
        platform::ShowMessage(LoadMainString(MsgChecksumAsk), platform::MessageButtons::YesNo,
                              platform::MessageIcon::Question) != platform::MessageAnswer::Yes)
        return 0;

    int sellingLevel = 0;
    if (!ReadProjectTexts(stream, project) || !stream.ReadInt(sellingLevel))
        return RefuseDamagedFile();
    project.SellingLevel = ValidSellingLevel(sellingLevel);

    const std::size_t firstSize = stream.GetPosition() + 4; // after the count
    std::vector<int> sizes;
    if (!ReadPositionSizes(stream, sizes) || !ReadNumberingTail(stream, project.NumberingScheme))
        return RefuseDamagedFile();
    KeepPositions(stream, firstSize, sizes, project);
    return 1;
}
