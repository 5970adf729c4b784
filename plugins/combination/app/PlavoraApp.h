#pragma once

#include "core/colors/ColorScheme.h"
#include "core/host/PlugInInterface.h"
#include "platform/Resources.h"
#include "plugins/combination/app/KombinationDefaults.h"
#include "plugins/combination/app/PlavoraDialogs.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/functions/KombinationRecord.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/settings/UserSettings.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/common/PositionBytes.h"
#include "plugins/common/ReplyBuffer.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace combination {

// The combination plug-in (Plavora, plug-in type 1): combinations (kind 1), complete devices (kind 2) and
// catalogue single parts (kind 3) over the manufacturer catalogue. One object for the library's life.
class CPlavoraApp {
public:
    static CPlavoraApp& Instance();

    // The library's start: the language module and the settings file beside the library, and the start
    // defaults of new combinations. A failure is reported and start-up goes on.
    void Start(const std::filesystem::path& modulePath);

    platform::StringTable Strings = MakePlavoraStrings();
    CUserSettings Settings{Strings};
    const PlugInInfoRecord Record{1, 1, 1, "Plavora", PlugInInfoFlags::AnswersDiscountGroups, 0};
    CColorScheme Scheme;
    // One list price in cents per catalogue article while the external price list is in use, else empty.
    std::vector<std::uint32_t> ExternalPrices;
    CKatalog Katalog{Strings};
    CExeFunctions Exe{Katalog, ExternalPrices, Strings};
    CReplyBuffer DiscountGroupReply;
    CReplyBuffer RefreshReply;
    std::filesystem::path Folder; // the library's folder, with the catalogue and the settings file
    std::string BaseName;         // the library's name without its ending
    KombinationDefaults StartDefaults;
    IPlavoraDialogs* Dialogs = nullptr;  // set by the library's start, or by a test
    // The stored position being rebuilt and the combination it is rebuilt from, kept from rebuild to rebuild
    // so that their memory is taken once.
    CStoredPosition RebuildInput;
    CKombination Rebuilt{Katalog, Strings, Exe};
    // Stored combinations are read through the combination model; a test may put another reader in.
    KombinationReader ReadKombination = [this](CByteReader data) -> IKombinationRecord* {
        return Rebuilt.ReadEvaluated(data) ? &Rebuilt : nullptr;
    };

private:
    CPlavoraApp() = default;
};

// The plug-in's side of the protocol.
const PlugInInfoRecord* PlugInInfo(int n);
// Stores the host table and loads the catalogue from the library's folder; without it 1, and nothing is
// registered or said. Otherwise reads the external price list when the settings ask for it, names the
// plug-in's message boxes after the catalogue and registers the functions (1, 1, n) for n = 5, 1, 2, 3, 4,
// 20, 21, 22, 23, 24; returns 0.
int LoadPlugIn(const ExeInterface* host);

// The registered functions; results 0 done, 1 error.
int GetDiscountGroups(ExeArg request, ExeArg dataPlace, ExeArg sizePlace, ExeArg);
int NewPosition(ExeArg mode, ExeArg index, ExeArg presetNumber, ExeArg);
int EditPosition(ExeArg index, ExeArg bytes, ExeArg size, ExeArg);
int CanDeletePosition(ExeArg, ExeArg, ExeArg, ExeArg);
int RefreshPosition(ExeArg index, ExeArg bytesPlace, ExeArg sizePlace, ExeArg);
int NewKombination(ExeArg mode, ExeArg index, ExeArg presetNumber, ExeArg);
int NewCatalogPosition(ExeArg mode, ExeArg index, ExeArg presetNumber, ExeArg);
int ChangeProgramColor(ExeArg, ExeArg, ExeArg, ExeArg);
int ChangeFunctions(ExeArg, ExeArg, ExeArg, ExeArg);
int AcknowledgeChanges(ExeArg, ExeArg, ExeArg, ExeArg);

} // namespace combination
