// The combination plug-in's settings file as the library's start reads it, loaded also when it is of
// another kind; then written, read and written again as the settings dialog saves it: the second save must
// give the same bytes, unless a text is one that every read changes.

#include "fuzz/support/ProfileText.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "plugins/combination/settings/UserSettings.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace combination;

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("plavora-settings-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

bool HoldsTextsEveryReadChanges(const CUserSettings& settings)
{
    bool changed = ChangedByTheNextRead(settings.ExternalPriceFile);
    for (const CombiTemplate& combiTemplate : settings.Templates)
        changed = changed || ChangedByTheNextRead(combiTemplate.Name + ";" + combiTemplate.Text);
    return changed;
}

// Writes the settings and returns the file's bytes.
std::string Saved(const CUserSettings& settings)
{
    if (settings.Write() != 1)
        std::abort();
    return platform::ReadWholeFile(settings.FilePath).value_or("");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static platform::ScriptedMessages messages; // the first button: OK, and Yes to load a damaged file
    messages.Clear();
    static const platform::StringTable strings = MakePlavoraStrings();
    CUserSettings settings{strings};
    settings.FilePath = Folder() / "Plavora.ini";
    std::ofstream(settings.FilePath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (settings.Read() != 1 || settings.Columns[3].size() != 5)
        std::abort();
    if (HoldsTextsEveryReadChanges(settings))
        return 0;
    const std::string once = Saved(settings);
    CUserSettings reread{strings};
    reread.FilePath = settings.FilePath;
    if (reread.Read() != 1 || Saved(reread) != once)
        std::abort();
    return 0;
}
