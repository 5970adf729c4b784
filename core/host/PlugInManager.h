#pragma once

#include "core/host/PlugInInterface.h"
#include "platform/Module.h"

#include <filesystem>
#include <string>
#include <vector>

// One loaded position plug-in.
struct PlugInRecord {
    std::filesystem::path Path;
    platform::Module Module;
    PlugInInfoProc PlugInInfoFunction = nullptr;
    LoadPlugInProc LoadPlugInFunction = nullptr;
    UnLoadPlugInProc UnLoadPlugInFunction = nullptr; // bound and kept, never called
    std::string Name;                                 // Windows-1252
    int PlugInTyp = 0;
    int PlugInNr = 0;
    int Flags = 0;
    int Reserved = 0;
};

// The file names of the four position plug-ins (Windows-1252), in the roles the edition names them.
struct PlugInFileNames {
    std::string Combination;
    std::string Title;
    std::string Text;
    std::string Free;
};

// Loads the position plug-ins, hands them the host table and frees them again at exit.
class CPlugInManager {
public:
    CPlugInManager() = default;
    CPlugInManager(const CPlugInManager&) = delete;
    CPlugInManager& operator=(const CPlugInManager&) = delete;
    // Unloads what is still loaded, so that no registry entry outlives its module.
    ~CPlugInManager();

    // Loads the combination, title, text-line and free-position plug-ins in this order from the folder
    // (a name that is missing there is looked up ignoring case). A plug-in that fails is reported and left
    // out; the others load all the same. Returns 1.
    int LoadAllPlugIns(const std::filesystem::path& plugInFolder, const PlugInFileNames& names);
    // Loads one plug-in, calls its LoadPlugIn with the host table and stores its PlugInNr in roleNr: 1.
    // A module that cannot be loaded, lacks PlugInInfo or LoadPlugIn, or whose record is missing or not of
    // version 1 is freed and reported with message 4004 naming the path: 0, roleNr unchanged.
    int LoadPlugInDll(const std::filesystem::path& path, int& roleNr);
    // Empties the function registry, then frees the modules in load order. The role fields stay.
    void UnloadAllPlugIns();

    const std::vector<PlugInRecord>& PlugIns() const { return m_plugIns; }

    // The PlugInNr reported by the module loaded for each role; 0 while it is not loaded. The role comes
    // from the file that was loaded, not from the type in its record.
    int CombinationPlugInNr = 0;
    int TitlePlugInNr = 0;
    int FreePlugInNr = 0;
    int TextPlugInNr = 0;

private:
    std::vector<PlugInRecord> m_plugIns;
};
