// The library's exports: the plug-in protocol and nothing else.

#include "platform/Module.h"
#include "plugins/common/PlugInExports.h"
#include "plugins/simple/freepos/FreiePositionPlugIn.h"
#include "plugins/simple/freepos/ui/QtFreiePositionDialogs.h"

namespace {

// The library's start, run once before the host's first call.
void StartOnce()
{
    static const bool started = [] {
        freepos::CFreiePositionPlugIn& plugIn = freepos::CFreiePositionPlugIn::Instance();
        plugIn.Start(platform::ModulePathOf(reinterpret_cast<const void*>(&StartOnce)));
        static freepos::CQtFreiePositionDialogs dialogs(plugIn.Scheme, plugIn.Strings);
        plugIn.Dialogs = &dialogs;
        return true;
    }();
    (void)started;
}

using Exports = PlugInExports<&StartOnce, &freepos::PlugInInfo, &freepos::LoadPlugIn>;

} // namespace

PLUGIN_EXPORT const PlugInInfoRecord* PlugInInfo(int n) { return Exports::PlugInInfo(n); }
PLUGIN_EXPORT int LoadPlugIn(const ExeInterface* exe) { return Exports::LoadPlugIn(exe); }
PLUGIN_EXPORT int UnLoadPlugIn() { return 0; }
