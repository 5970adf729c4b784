#pragma once

#include "core/colors/ColorScheme.h"
#include "core/host/PlugInInterface.h"
#include "platform/Resources.h"
#include "plugins/common/ReplyBuffer.h"
#include "plugins/simple/title/ExeFunctions.h"
#include "plugins/simple/title/TitelDialogs.h"

#include <filesystem>

namespace title {

// The title plug-in (Kapstan, plug-in type 2): titles (kind 1) open an outline level, title sums (kind 2)
// close the level of the nearest open title and sum the positions between. One object for the library's
// life.
class CTitelPlugIn {
public:
    static CTitelPlugIn& Instance();

    // The library's start: its language module, found beside the library, gives texts and colours.
    // A failure is reported and start-up goes on.
    void Start(const std::filesystem::path& modulePath);

    const PlugInInfoRecord Record{1, 2, 1, "Orvex TitelSumme-PlugIn V1.0", 0, 0};
    platform::StringTable Strings;
    CColorScheme Scheme;
    CExeFunctions Exe{Strings};
    CReplyBuffer RefreshReply;
    ITitelDialogs* Dialogs = nullptr; // set by the library's start, or by a test

private:
    CTitelPlugIn();
};

// The plug-in's side of the protocol.
const PlugInInfoRecord* PlugInInfo(int n);
// Stores the host table and registers the functions (2, 1, n) for n = 1, 2, 3, 4, 20, 21; returns 0.
int LoadPlugIn(const ExeInterface* host);

// The registered functions; results 0 done, 1 error, 2 cancelled.
int NewPosition(ExeArg mode, ExeArg index, ExeArg presetNumber, ExeArg);
int EditPosition(ExeArg index, ExeArg bytes, ExeArg size, ExeArg);
int CanDeletePosition(ExeArg, ExeArg, ExeArg, ExeArg);
int RefreshPosition(ExeArg index, ExeArg bytesPlace, ExeArg sizePlace, ExeArg);
int NewTitel(ExeArg mode, ExeArg index, ExeArg presetNumber, ExeArg);
int NewTitelsumme(ExeArg mode, ExeArg index, ExeArg, ExeArg);

} // namespace title
