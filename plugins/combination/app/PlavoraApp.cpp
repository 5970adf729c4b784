/*
 * Holds the plug-in's single application object and its entry points. Start names message boxes
 * after the library, reads the language module and the settings beside the library, and takes the
 * start defaults for new combinations. LoadPlugIn stores the host table, loads the catalogue and,
 * if the settings ask, the external prices. It then renames the captions after the catalogue and
 * registers the functions, each through Guarded. The discount-group function answers the host with
 * the catalogue's groups.
 */
#include "plugins/combination/app/PlavoraApp.h"

#include "core/position/PositionCodes.h"
#include "core/stream/MemStream.h"
#include "platform/Files.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/pricelist/ReadExternalPrices.h"
#include "plugins/common/PlugInEntry.h"
#include "plugins/common/PlugInResources.h"

namespace combination {

namespace {

// The catalogue texts that name the application and the maker of every part.
constexpr std::int32_t kApplicationNameText = 1;

// The answer of function 5 to a request that is not 1.
constexpr int kUnknownRequest = 4;

} // namespace

// A function-local static, made on the first call and kept for the library's life; the private
// constructor makes it the only instance.
CPlavoraApp& CPlavoraApp::Instance()
{
    static CPlavoraApp app;
    return app;
}

void CPlavoraApp::Start(const std::filesystem::path& modulePath)
{
    Folder = modulePath.parent_path();
    BaseName = platform::AnsiFromPath(modulePath.stem());
    // The caption is the library's name until LoadPlugIn replaces it with the catalogue's
    // application name.
    SetPlavoraCaption(BaseName);
    // An exception from the language module or the settings is reported with this file and line,
    // and start-up goes on with what was read so far.
    try {
        LoadLanguageModule(modulePath, Strings, Scheme);
        Settings.FilePath = modulePath;
        // The settings file has the library's name with the ending .ini, in the same folder.
        Settings.FilePath.replace_extension(".ini");
        Settings.Read();
    } catch (...) {
        PlavoraError(__FILE_NAME__, __LINE__);
    }
    // Runs even after a failure, taking whatever the settings then hold. By the field order of
    // KombinationDefaults, KFID becomes the inserts' programme, KRID the frame's, and KF the
    // gangs.
    StartDefaults = {Settings.KFID, Settings.KRID, Settings.Orientation, Settings.KF};
}

const PlugInInfoRecord* PlugInInfo(int n)
{
    return PlugInInfoFor(n, CPlavoraApp::Instance().Record);
}

int LoadPlugIn(const ExeInterface* host)
{
    CPlavoraApp& app = CPlavoraApp::Instance();
    // The host table is stored before the catalogue loads, so it stays set even when the load
    // fails.
    app.Exe.Context.Host = host;
    if (app.Katalog.Load(app.Folder) != 1)
        return 1;
    const CFileHersteller& file = app.Katalog.GetFile();
    // Cleared first, so that a later load never keeps prices from an earlier price list.
    app.ExternalPrices.clear();
    if (app.Settings.UseExternalPriceList != 0)
        app.ExternalPrices = ReadExternalPrices(app.Settings.ExternalPriceFile, app.Strings, file.GetArticlePrices());
    std::string applicationName;
    file.GetText(kApplicationNameText, applicationName);
    SetPlavoraCaption(applicationName);
    RegisterPlugInFunctions(host, PlugInType::Combination, 1,
                            {{PlugInFunction::GetDiscountGroups, &Guarded<&GetDiscountGroups>},
                             {PlugInFunction::NewPosition, &Guarded<&NewPosition>},
                             {PlugInFunction::EditPosition, &Guarded<&EditPosition>},
                             {PlugInFunction::CanDeletePosition, &Guarded<&CanDeletePosition>},
                             {PlugInFunction::RefreshPosition, &Guarded<&RefreshPosition>},
                             {PlugInFunction::NewKombination, &Guarded<&NewKombination>},
                             {PlugInFunction::NewCatalogPosition, &Guarded<&NewCatalogPosition>},
                             {PlugInFunction::ChangeProgramColor, &Guarded<&ChangeProgramColor>},
                             {PlugInFunction::ChangeFunctions, &Guarded<&ChangeFunctions>},
                             {PlugInFunction::AcknowledgeChanges, &Guarded<&AcknowledgeChanges>}});
    return 0;
}

int GetDiscountGroups(ExeArg request, ExeArg dataPlace, ExeArg sizePlace, ExeArg)
{
    // Only request 1 is answered; any other request gets 4, which is neither done nor error.
    if (ExeArgInt(request) != 1)
        return kUnknownRequest;
    CPlavoraApp& app = CPlavoraApp::Instance();
    std::vector<std::string> groups;
    std::string maker;
    // Both the groups and the maker text must be available, or nothing is written.
    if (!app.Katalog.GetFile().GetDiscountGroups(groups) || !app.Katalog.GetFile().GetMakerText(maker))
        return ExeResult::Error;
    CMemStream reply;
    // The reply is a count, then each group's name followed by the same maker text. For example,
    // groups A and B give 2, A, maker, B, maker.
    reply.WriteInt(static_cast<int>(groups.size()));
    for (const std::string& group : groups) {
        reply.WriteString(group);
        reply.WriteString(maker);
    }
    // The bytes go through DiscountGroupReply, a member that lives as long as the plug-in,
    // together with the host's data and size places; if the answer fails, the result is an error.
    return app.DiscountGroupReply.Answer(reply, ExeArgPointer<ExeArg>(dataPlace), ExeArgPointer<int>(sizePlace))
               ? ExeResult::Done
               : ExeResult::Error;
}

} // namespace combination
