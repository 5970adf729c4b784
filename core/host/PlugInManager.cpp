/*
 * Opens each position plug-in module, checks its info record, and hands it the host table so it
 * can register its functions before the manager keeps its record. Any refusal closes the module,
 * shows main string 4004 formatted with the path, and returns 0. Unloading clears the shared
 * registry before the modules are closed.
 */
#include "core/host/PlugInManager.h"

#include "core/host/FunctionRegistry.h"
#include "core/strings/FormatText.h"
#include "core/strings/MainStrings.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Messages.h"

namespace {

// This is the number of the main string that FormatText fills with the failing path.
constexpr int MsgPlugInNotLoaded = 4004;

template <typename Proc>
Proc Bind(const platform::Module& module, const char* name)
{
    // LoadPlugInDll checks the bound pointer for null before calling it.
    return reinterpret_cast<Proc>(module.Symbol(name));
}

int ReportNotLoaded(const std::filesystem::path& path)
{
    platform::ShowMessage(FormatText(LoadMainString(MsgPlugInNotLoaded), platform::AnsiFromUtf8(path.string())),
                          platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return 0;
}

} // namespace

CPlugInManager::~CPlugInManager()
{
    // The destructor skips unloading when nothing was loaded. A manager that loaded nothing
    // therefore leaves the process registry, including the host's own entries, untouched.
    if (!m_plugIns.empty())
        UnloadAllPlugIns();
}

int CPlugInManager::LoadAllPlugIns(const std::filesystem::path& plugInFolder, const PlugInFileNames& names)
{
    // The edition's file names are Windows-1252. They are converted to UTF-8 before FindFileNoCase
    // looks them up.
    const auto load = [&](const std::string& fileName, int& roleNr) {
        LoadPlugInDll(platform::FindFileNoCase(plugInFolder, platform::Utf8FromAnsi(fileName)), roleNr);
    };
    // The order is fixed: combination, title, text, free. A failure leaves that role's number
    // unchanged, and the next role still loads.
    load(names.Combination, CombinationPlugInNr);
    load(names.Title, TitlePlugInNr);
    load(names.Text, TextPlugInNr);
    load(names.Free, FreePlugInNr);
    return 1;
}

int CPlugInManager::LoadPlugInDll(const std::filesystem::path& path, int& roleNr)
{
    PlugInRecord plugIn;
    plugIn.Path = path;
    // Every refusal closes the module and returns ReportNotLoaded's 0 without writing roleNr.
    const auto refuse = [&] {
        plugIn.Module.Close();
        return ReportNotLoaded(path);
    };
    // The module's own initialisation (language module, settings) runs while it is opened.
    if (!plugIn.Module.Open(path))
        return refuse();
    // All three exports are bound before any check. A missing UnLoadPlugIn does not refuse the
    // module.
    plugIn.PlugInInfoFunction = Bind<PlugInInfoProc>(plugIn.Module, PlugInInfoExport);
    plugIn.LoadPlugInFunction = Bind<LoadPlugInProc>(plugIn.Module, LoadPlugInExport);
    plugIn.UnLoadPlugInFunction = Bind<UnLoadPlugInProc>(plugIn.Module, UnLoadPlugInExport);
    if (plugIn.PlugInInfoFunction == nullptr)
        return refuse();
    const PlugInInfoRecord* info = plugIn.PlugInInfoFunction(PlugInInfoRequest);
    if (info == nullptr || info->Version != PlugInInfoVersion)
        return refuse();
    // The name is copied now because the record belongs to the module. A null name becomes empty.
    plugIn.Name = info->Name ? info->Name : "";
    plugIn.PlugInTyp = info->PlugInTyp;
    plugIn.PlugInNr = info->PlugInNr;
    plugIn.Flags = info->Flags;
    plugIn.Reserved = info->Reserved;
    if (plugIn.LoadPlugInFunction == nullptr)
        return refuse();

    // The plug-in registers its functions now; its result says nothing the host could act on.
    plugIn.LoadPlugInFunction(&HostExeInterface());
    // roleNr is written only after LoadPlugIn has run. The record, with its open module, is then
    // moved into the list.
    roleNr = plugIn.PlugInNr;
    m_plugIns.push_back(std::move(plugIn));
    return 1;
}

void CPlugInManager::UnloadAllPlugIns()
{
    // The registry is cleared first because its entries point into the modules. This also removes
    // the host's own entries.
    ExeRegistry().RemoveAll();
    for (PlugInRecord& plugIn : m_plugIns)
        plugIn.Module.Close();
    m_plugIns.clear();
}
