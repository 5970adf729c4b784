#pragma once

#include "core/colors/ColorScheme.h"
#include "core/host/PlugInInterface.h"
#include "platform/Resources.h"
#include "plugins/common/ReplyBuffer.h"
#include "plugins/simple/freepos/ExeFunctions.h"
#include "plugins/simple/freepos/FreiePositionDialogs.h"

#include <filesystem>

namespace freepos {

// The free-position plug-in (Falbor, plug-in type 3): positions whose quantity, unit, article number,
// description and price are typed in. An orderable one carries one part priced through the discount
// factors of group "0" of the producer "FreiePosition"; another carries its price for every price kind.
// One object for the library's life.
class CFreiePositionPlugIn {
public:
    static CFreiePositionPlugIn& Instance();

    // The library's start: the language module beside the library, then the producer name from the
    // strings. A failure is passed over and start-up goes on.
    void Start(const std::filesystem::path& modulePath);

    const PlugInInfoRecord Record{1, 3, 1, "Orvex FreiePosition-PlugIn V1.0", PlugInInfoFlags::AnswersDiscountGroups, 0};
    platform::StringTable Strings;
    CColorScheme Scheme;
    CExeFunctions Exe;
    CReplyBuffer RefreshReply;
    CReplyBuffer DiscountGroupsReply;
    IFreiePositionDialogs* Dialogs = nullptr; // set by the library's start, or by a test

private:
    CFreiePositionPlugIn();
};

const PlugInInfoRecord* PlugInInfo(int n);
// Stores the host table and registers the functions (3, 1, n) for n = 5, 1, 2, 3, 4; returns 0.
int LoadPlugIn(const ExeInterface* host);

// The registered functions; results 0 done, 1 error, 2 cancelled (function 5: 4 for a bad request).
int NewPosition(ExeArg mode, ExeArg index, ExeArg presetNumber, ExeArg);
int EditPosition(ExeArg index, ExeArg bytes, ExeArg size, ExeArg);
int CanDeletePosition(ExeArg, ExeArg, ExeArg, ExeArg);
int RefreshPosition(ExeArg index, ExeArg bytesPlace, ExeArg sizePlace, ExeArg);
int GetDiscountGroups(ExeArg request, ExeArg dataPlace, ExeArg sizePlace, ExeArg);

} // namespace freepos
