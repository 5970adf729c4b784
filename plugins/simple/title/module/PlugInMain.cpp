// The library's exports: the plug-in protocol and nothing else.

#include "platform/Module.h"
#include "plugins/common/PlugInExports.h"
#include "plugins/simple/title/TitelPlugIn.h"
#include "plugins/simple/title/ui/QtTitelDialogs.h"

namespace {

// The library's start, run once before the host's first call.
void StartOnce()
{
    static const bool started = [] {
        title::CTitelPlugIn& plugIn = title::CTitelPlugIn::Instance();
        plugIn.Start(platform::ModulePathOf(reinterpret_cast<const void*>(&StartOnce)));
        static title::CQtTitelDialogs dialogs(plugIn.Scheme);
        plugIn.Dialogs = &dialogs;
        return true;
    }();
    (void)started;
}

using Exports = PlugInExports<&StartOnce, &title::PlugInInfo, &title::LoadPlugIn>;

} // namespace

PLUGIN_EXPORT const PlugInInfoRecord* PlugInInfo(int n) { return Exports::PlugInInfo(n); }
PLUGIN_EXPORT int LoadPlugIn(const ExeInterface* exe) { return Exports::LoadPlugIn(exe); }
PLUGIN_EXPORT int UnLoadPlugIn() { return 0; }
