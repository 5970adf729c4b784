/*
 * Opens the edition library at a path built from the program folder and base name, then copies its
 * icon bytes and strings into the object's fields. A library that cannot be opened is reported
 * with message 4025 and its path. The show exports open the library again for each call from the
 * path kept at loading. They answer 0 when it cannot be opened or lacks the export.
 */
#include "core/edition/EditionResources.h"

#include "core/edition/EditionInterface.h"
#include "core/strings/FormatText.h"
#include "core/strings/MainStrings.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Module.h"

#include <algorithm>

namespace {

// Number of the main-program message shown when the library is missing; the library path is
// formatted into its text.
constexpr int kMessageEditionMissing = 4025;
// An edition string is read into a buffer of this size: a longer one is cut to 499 characters.
constexpr int kStringBufferSize = 500;

std::string ReadString(EditionStringFunction readString, int id)
{
    // A library without the string export leaves every string empty.
    if (!readString)
        return {};
    char buffer[kStringBufferSize] = {};
    const int length = readString(id, buffer, kStringBufferSize);
    // 0 means an unknown id; a negative count is treated the same way.
    if (length <= 0)
        return {};
    // min caps a count larger than the buffer: at most 499 bytes are taken, because the last slot
    // holds the terminating zero.
    return std::string(buffer, static_cast<std::size_t>(std::min(length, kStringBufferSize - 1)));
}

std::string ReadIcon(EditionIconFunction readIcon, int size)
{
    const unsigned char* bytes = nullptr;
    // When the export is missing, the bytes stay null and the count stays 0, so the check below
    // gives an empty icon.
    const int count = readIcon ? readIcon(size, &bytes) : 0;
    if (count <= 0 || !bytes)
        return {};
    // Copied into a string because the bytes belong to the library.
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
}

} // namespace

std::filesystem::path CEditionResources::LibraryPath(const std::filesystem::path& programFolder,
                                                     std::string_view exeBaseName)
{
    return programFolder / (std::string(exeBaseName) + ".so");
}

bool CEditionResources::LoadEditionResources(const std::filesystem::path& programFolder, std::string_view exeBaseName)
{
    // Stored even when opening fails; the show calls then fail to open it too and answer 0.
    m_libraryPath = LibraryPath(programFolder, exeBaseName);
    platform::Module library;
    if (!library.Open(m_libraryPath)) {
        platform::ShowMessage(
            FormatText(LoadMainString(kMessageEditionMissing), platform::AnsiFromPath(m_libraryPath)));
        return false;
    }
    const auto readIcon = reinterpret_cast<EditionIconFunction>(library.Symbol(kEditionIconExport));
    // A missing icon or string export gives empty fields, and the load still succeeds.
    LargeIcon = ReadIcon(readIcon, kLargeIconSize);
    SmallIcon = ReadIcon(readIcon, kSmallIconSize);

    const auto readString = reinterpret_cast<EditionStringFunction>(library.Symbol(kEditionStringExport));
    ApplicationTitle = ReadString(readString, kEditionTitle);
    ProjectsFolder = ReadString(readString, kEditionProjectsFolder);
    FormsFolder = ReadString(readString, kEditionFormsFolder);
    PlugInsFolder = ReadString(readString, kEditionPlugInsFolder);
    ProgDataFolder = ReadString(readString, kEditionProgDataFolder);
    TemplatesIniName = ReadString(readString, kEditionTemplatesIni);
    DiscountsIniName = ReadString(readString, kEditionDiscountsIni);
    CombinationPlugInFile = ReadString(readString, kEditionCombinationPlugIn);
    TitlePlugInFile = ReadString(readString, kEditionTitlePlugIn);
    TextPlugInFile = ReadString(readString, kEditionTextPlugIn);
    BaseIniName = ReadString(readString, kEditionBaseIni);
    FreePlugInFile = ReadString(readString, kEditionFreePlugIn);
    DesignerProgramName = ReadString(readString, kEditionDesignerProgram);
    return true;
}

int CEditionResources::ShowSplash() const { return CallExport(kShowSplashExport); }

int CEditionResources::ShowInfo() const { return CallExport(kShowInfoExport); }

int CEditionResources::ShowHelp() const { return CallExport(kShowHelpExport); }

int CEditionResources::CallExport(const char* name) const
{
    // The library is loaded for this one call only, so it finds its files afresh each time.
    platform::Module library;
    // An empty path means LoadEditionResources never ran.
    if (m_libraryPath.empty() || !library.Open(m_libraryPath))
        return 0;
    const auto show = reinterpret_cast<EditionShowFunction>(library.Symbol(name));
    return show ? show() : 0;
}
