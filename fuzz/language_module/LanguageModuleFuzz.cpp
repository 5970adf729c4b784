// A language module (.lng) loaded as the main program loads its own and as a plug-in loads its own, with
// the colours taken from it, then every text it gives filled in as a message and turned into a Qt text.

#include "core/colors/ColorScheme.h"
#include "core/strings/FormatText.h"
#include "core/strings/MainStrings.h"
#include "fuzz/support/ScratchFolder.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "platform/QtText.h"
#include "plugins/common/PlugInResources.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path file =
        WriteScratchFile("Modul.lng", std::string_view(reinterpret_cast<const char*>(data), size));

    platform::StringTable plugInStrings({{4001, "FreiePosition"}});
    CColorScheme plugInScheme;
    LoadLanguageModule(ScratchFolder() / "Modul.so", plugInStrings, plugInScheme);

    if (!MainStrings().LoadLanguageModule(file))
        return 0;
    CColorScheme scheme;
    scheme.LoadColors(MainStrings());
    for (const std::string& key : platform::IniFile(file).Keys("Strings")) {
        const int id = platform::ParseInt(key);
        const std::string text = FormatText(LoadMainString(id), "Datei.spr", 42, std::string(plugInStrings.Get(id)));
        platform::FromAnsi(text);
    }
    return 0;
}
