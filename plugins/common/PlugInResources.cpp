/*
 * Derives the language module's path from the module path and loads it into the string table, with
 * the colour scheme then updated from it.
 */
#include "plugins/common/PlugInResources.h"

std::filesystem::path LanguageModulePath(const std::filesystem::path& modulePath)
{
    std::filesystem::path path = modulePath;
    // The extension is swapped in place, e.g. "plug.dll" becomes "plug.lng" in the same folder.
    path.replace_extension(".lng");
    return path;
}

bool LoadLanguageModule(const std::filesystem::path& modulePath, platform::StringTable& strings,
                        CColorScheme& scheme)
{
    // An empty module path counts as no module, and the scheme is left untouched.
    if (modulePath.empty() || !strings.LoadLanguageModule(LanguageModulePath(modulePath)))
        return false;
    scheme.LoadColors(strings);
    return true;
}
