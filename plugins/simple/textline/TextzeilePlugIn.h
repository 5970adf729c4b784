#pragma once

#include "core/colors/ColorScheme.h"
#include "core/host/PlugInInterface.h"
#include "platform/Resources.h"
#include "plugins/common/ReplyBuffer.h"
#include "plugins/simple/textline/ExeFunctions.h"
#include "plugins/simple/textline/TextzeileDialogs.h"

#include <filesystem>

namespace textline {

// The text-line plug-in (Skribo, plug-in type 4): one line of free text without number, amount or price.
// One object for the library's life.
class CTextzeilePlugIn {
public:
    static CTextzeilePlugIn& Instance();

    // The library's start: the language module beside the library gives its colours. A failure is
    // reported and start-up goes on.
    void Start(const std::filesystem::path& modulePath);

    const PlugInInfoRecord Record{1, 4, 1, "Textzeile-PlugIn V1.0", 0, 0};
    platform::StringTable Strings{};
    CColorScheme Scheme;
    CExeFunctions Exe;
    CReplyBuffer RefreshReply;
    ITextzeileDialogs* Dialogs = nullptr; // set by the library's start, or by a test

private:
    CTextzeilePlugIn() = default;
};

const PlugInInfoRecord* PlugInInfo(int n);
// Stores the host table and registers the functions (4, 1, n) for n = 1, 2, 3, 4; returns 0, or 1 after
// reporting an exception that escaped the registering.
int LoadPlugIn(const ExeInterface* host);

// The registered functions; results 0 done, 1 error, 2 cancelled.
int NewPosition(ExeArg mode, ExeArg index, ExeArg, ExeArg);
int EditPosition(ExeArg index, ExeArg bytes, ExeArg size, ExeArg);
int CanDeletePosition(ExeArg, ExeArg, ExeArg, ExeArg);
int RefreshPosition(ExeArg index, ExeArg bytesPlace, ExeArg sizePlace, ExeArg);

} // namespace textline
