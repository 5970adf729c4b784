/*
 * Imports a project of the previous version. ReadLegacyProjectFile parses the bytes, and the
 * conversion tables are read into a CLegacyConverter. Then the texts and selling level are moved
 * into the project, and each position is written by WriteLegacyPosition into a blob whose bytes
 * are appended. Both readers run before the project is touched, so a damaged file or tables file
 * ends the import with the project as it was.
 */
#include "import/legacy/LegacyProject.h"

#include "core/project/ProjectData.h"
#include "core/projectfile/ProjectFileChecks.h"
#include "core/stream/SharedBytes.h"
#include "core/stream/MemStream.h"
#include "core/strings/ErrorMessage.h"
#include "core/strings/FormatText.h"
#include "core/strings/MainStrings.h"
#include "import/legacy/LegacyConverter.h"
#include "import/legacy/LegacyPositions.h"
#include "import/legacy/LegacyProjectFile.h"
#include "import/legacy/LegacyTables.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* SourceFile = "LegacyProject.cpp";
constexpr int MsgPreviousVersion = 4034;
constexpr int MsgTablesDamaged = 4069;

// True when any position has items, so the key byte matters for this file.
bool HasItems(const LegacyProjectFile& file)
{
    return std::any_of(file.Positions.begin(), file.Positions.end(),
                       [](const LegacyPosition& position) { return !position.Items.empty(); });
}

} // namespace

int ReadLegacyProject(CMemStream& stream, CProjectData& project, const std::filesystem::path& tablesFile)
{
    LegacyProjectFile file;
    if (!ReadLegacyProjectFile(stream, file))
        return RefuseDamagedFile();
    LegacyTables tables;
    int badLine = 0;
    if (!ReadLegacyTablesFile(tablesFile, tables, badLine)) {
        platform::ShowMessage(FormatText(LoadMainString(MsgTablesDamaged), platform::AnsiFromPath(tablesFile), badLine),
                              platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return 0;
    }
    const CLegacyConverter converter(std::move(tables));

    // Shown only once the file and the tables were both read.
    platform::ShowMessage(LoadMainString(MsgPreviousVersion));
    // The strings are moved out of file; only its positions and key byte are read after this.
    project.ProjectNr = std::move(file.ProjectNr);
    project.ProjectInfo = std::move(file.Description);
    project.Salutation = std::move(file.Salutation);
    project.Name1 = std::move(file.Name1);
    project.Name2 = std::move(file.Name2);
    project.Street = std::move(file.Street);
    project.Zipcode = std::move(file.Postcode);
    project.City = std::move(file.City);
    project.SellingLevel = ValidSellingLevel(file.SellingLevel);

    // The key byte is the file's: items it cannot restore are reported once, not once for each of them.
    if (!converter.KnowsKey(file.KeyByte) && HasItems(file))
        ErrorMessage(SourceFile, __LINE__);
    CMemStream blob;
    for (const LegacyPosition& position : file.Positions) {
        // A kind that WriteLegacyPosition refuses stops the import with a report.
        if (!WriteLegacyPosition(position, file.KeyByte, converter, blob)) {
            ErrorMessage(SourceFile, __LINE__);
            return 0;
        }
        CSharedBytes bytes;
        // Each blob's bytes are copied into a buffer of their own before they are appended; a
        // failed copy or append returns 0 without a message here.
        if (!bytes.CopyFrom(blob.GetBuffer(), blob.GetLength()) || !project.AppendPosition(std::move(bytes)))
            return 0;
    }
    return 1;
}
