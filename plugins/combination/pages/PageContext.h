#pragma once

#include <filesystem>

namespace platform {
class StringTable;
}

namespace combination {

class CExeFunctions;
class CKatalog;
class CUserSettings;
struct KombinationDefaults;

// What the plug-in's pages and dialogs work with, all owned by the plug-in for its life.
struct PageContext {
    const CKatalog& Katalog;
    const platform::StringTable& Strings;
    CExeFunctions& Exe;
    // Where a new combination starts; each combination saved on the combination page becomes it.
    KombinationDefaults& Defaults;
    CUserSettings& Settings;
    std::filesystem::path Folder; // the plug-in's folder
};

} // namespace combination
