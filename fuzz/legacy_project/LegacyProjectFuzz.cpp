// A project file of the previous program version opened with the conversion tables it comes with. The input
// is the text of the tables file and, after the separator, the old file from the byte after its signature
// (the target puts the signature in front, so every input reaches the conversion). The project is opened as
// the program opens it (converted, renumbered with the plug-ins, listed, saved and opened again), and every
// converted combination must read back through the one reader of combination data.

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/project/ProjectData.h"
#include "core/projectfile/ProjectFile.h"
#include "core/stream/MemStream.h"
#include "fuzz/support/AnswerMessages.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/OpenProjectBytes.h"
#include "fuzz/support/ScratchFolder.h"
#include "import/legacy/LegacyProject.h"
#include "import/legacy/LegacyTables.h"
#include "plugins/combination/data/KombinationData.h"

#include <string>
#include <utility>

namespace {

constexpr std::string_view kSignature = "\x9B\xEB\xCF\x18";

void RequireReadableCombinations(const std::string& file, const std::filesystem::path& tables)
{
    AnswerMessagesWith(platform::MessageAnswer::Yes);
    CMemStream stream;
    stream.LoadFromBytes(file.data(), file.size());
    CProjectData project;
    const auto convert = [&tables](CMemStream& old, CProjectData& read) { return ReadLegacyProject(old, read, tables); };
    if (!ReadProjectFile(std::move(stream), project, convert))
        return;
    for (const PositionEntry& entry : project.GetPositions()) {
        PositionHeader header;
        CByteReader privateData;
        Require(CPositionData::ReadPositionBlob(entry.Data, &header, nullptr, &privateData, nullptr) == 1,
                "a converted position reads back");
        if (header.PlugInTyp != PlugInType::Combination || header.PlugInPositionID == PositionKind::CatalogPart)
            continue;
        combination::KombinationData data;
        Require(combination::ReadKombinationData(privateData, data), "converted combination data reads back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> parts = SplitInput(data, size, 2);
    const std::filesystem::path tables =
        WriteScratchFile(std::filesystem::path("ProgData") / LegacyTablesFileName, parts[0]);
    const std::string file = std::string(kSignature) + std::string(parts[1]);
    RequireReadableCombinations(file, tables);
    OpenProjectBytes(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), platform::MessageAnswer::Yes);
    return 0;
}
