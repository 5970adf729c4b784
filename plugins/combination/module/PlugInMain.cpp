// The library's exports: the plug-in protocol and nothing else.

#include "platform/Module.h"
#include "plugins/combination/app/PlavoraApp.h"
#include "plugins/combination/pages/PageContext.h"
#include "plugins/combination/ui/QtPlavoraDialogs.h"
#include "plugins/common/PlugInExports.h"

namespace {

// The library's start, run once before the host's first call.
void StartOnce()
{
    // The lambda runs once, at the first call; later calls only read the stored flag.
    static const bool started = [] {
        combination::CPlavoraApp& app = combination::CPlavoraApp::Instance();
        // The module path is found from the address of a function inside this library.
        app.Start(platform::ModulePathOf(reinterpret_cast<const void*>(&StartOnce)));
        // Context and dialogs are static so they outlive the lambda. app.Dialogs keeps pointing at
        // them for the library's lifetime.
        static const combination::PageContext context{app.Katalog, app.Strings, app.Exe, app.StartDefaults,
                                                      app.Settings, app.Folder};
        static combination::CQtPlavoraDialogs dialogs(context, app.Scheme);
        app.Dialogs = &dialogs;
        return true;
    }();
    (void)started;
}

using Exports = PlugInExports<&StartOnce, &combination::PlugInInfo, &combination::LoadPlugIn>;

} // namespace

PLUGIN_EXPORT const PlugInInfoRecord* PlugInInfo(int n) { return Exports::PlugInInfo(n); }
PLUGIN_EXPORT int LoadPlugIn(const ExeInterface* exe) { return Exports::LoadPlugIn(exe); }
// Unloading reports success without undoing the start.
PLUGIN_EXPORT int UnLoadPlugIn() { return 0; }
