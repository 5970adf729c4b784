#pragma once

#include "output/forms/TemplateEntry.h"

#include <filesystem>
#include <string>
#include <vector>

class CEditionResources;

// The form list, read from and written to Templates.ini. Every dialog that needs the forms keeps a list of
// its own, loaded when it opens.
class CTemplateList {
public:
    explicit CTemplateList(std::filesystem::path iniPath) : m_iniPath(std::move(iniPath)) {}

    // Where Templates.ini lies: the edition's file name in its program-data folder, found ignoring case.
    static std::filesystem::path IniPath(const std::filesystem::path& programFolder, const CEditionResources& edition);

    // Empties the list and reads the file. False after message 4023 when it is missing, or when the user
    // refused a wrong header (message 4024); the list is then empty. Only the forms whose sections exist are
    // read, so a damaged count neither hangs nor fills the list with empty forms.
    bool Load();
    // Writes every form to the file, keeping its other lines; false after message 4068 when it could not be
    // written (the old file stays).
    bool Save() const;

    const std::filesystem::path& Path() const { return m_iniPath; }

    std::vector<TemplateEntry> Entries;

private:
    std::filesystem::path m_iniPath;
};
