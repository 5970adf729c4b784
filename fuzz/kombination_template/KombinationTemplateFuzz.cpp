// A combination template as a hand-edited settings file brings it, applied on the combination page over the
// demo catalogue: a text that is refused changes nothing; an accepted one is evaluated, described and drawn,
// and the template that the page then makes of it applies again to the same template.

#include "fuzz/support/AnswerMessages.h"
#include "plugins/combination/app/PlavoraApp.h"
#include "plugins/combination/pages/KombinationPageController.h"
#include "plugins/combination/pages/PageContext.h"
#include "plugins/combination/pages/TemplateText.h"
#include "plugins/combination/pages/tests/FakeViews.h"
#include "plugins/common/tests/TestHost.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace combination;

struct Page {
    Page()
    {
        AnswerMessagesWith(platform::MessageAnswer::Yes);
        app.Start(std::filesystem::path(PLAVORA_PROGRAM_DIR) / "PlugIns" / "Plavora.so");
        if (LoadPlugIn(host.Table()) != 0)
            std::abort();
        controller.Start();
    }

    CTestHost host;
    CPlavoraApp& app = CPlavoraApp::Instance();
    PageContext context{app.Katalog, app.Strings, app.Exe, app.StartDefaults, app.Settings, app.Folder};
    FakePageView view;
    CKombinationPageController controller{context, view};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Page page;
    CKombinationPageController& controller = page.controller;
    const std::string before = BuildTemplateText(controller.Kombination());
    if (!controller.ApplyTemplateText(std::string(reinterpret_cast<const char*>(data), size))) {
        if (BuildTemplateText(controller.Kombination()) != before)
            std::abort();
        return 0;
    }
    controller.Drawing();
    const std::string applied = BuildTemplateText(controller.Kombination());
    if (!controller.ApplyTemplateText(applied) || BuildTemplateText(controller.Kombination()) != applied)
        std::abort();
    return 0;
}
