#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The edition's names and icon, read once at start-up from the edition library (the main program's base
// name + ".so" in the program folder), and the library's exports, each called around a fresh load of the
// library. Texts are Windows-1252. The six price-display pictures are Qt pictures: see
// app/editionui/EditionPictures.h.
class CEditionResources {
public:
    virtual ~CEditionResources() = default;

    // Where the edition library of a main program lies.
    static std::filesystem::path LibraryPath(const std::filesystem::path& programFolder, std::string_view exeBaseName);

    // Reads the strings and the icon; false after message 4025 when the library cannot be loaded.
    bool LoadEditionResources(const std::filesystem::path& programFolder, std::string_view exeBaseName);

    // The exports' results; 0 when the library cannot be loaded or lacks the export.
    int ShowSplash() const;
    int ShowInfo() const;
    int ShowHelp() const;

    std::string PlugInsFolder;         // string 4
    std::string ProjectsFolder;        // string 2
    std::string ProgDataFolder;        // string 5
    std::string FormsFolder;           // string 3
    std::string TemplatesIniName;      // string 6
    std::string DiscountsIniName;      // string 7
    std::string BaseIniName;           // string 11
    std::string CombinationPlugInFile; // string 8
    std::string TitlePlugInFile;       // string 9
    std::string TextPlugInFile;        // string 10
    std::string FreePlugInFile;        // string 13
    std::string DesignerProgramName;   // string 14

    // For the application object: its title (string 1) and its large and small icon as PNG bytes.
    std::string ApplicationTitle;
    std::string LargeIcon;
    std::string SmallIcon;

private:
    int CallExport(const char* name) const;

    std::filesystem::path m_libraryPath;
};
