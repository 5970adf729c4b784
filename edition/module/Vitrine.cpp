// The exports of the edition library. Each call builds its state afresh from the library's own folder, and
// no exception leaves the library.
#include "core/edition/EditionInterface.h"
#include "edition/EditionIcons.h"
#include "edition/EditionStrings.h"
#include "edition/ExternalLauncher.h"
#include "edition/VitrineApp.h"
#include "edition/ui/EditionDialogs.h"
#include "platform/Module.h"

#include <filesystem>

#define EDITION_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The folder of this library, not the main program's: every file the library opens lies there.
std::filesystem::path LibraryFolder()
{
    static const int kAnchor = 0;
    return platform::ModulePathOf(&kAnchor).parent_path();
}

} // namespace

EDITION_EXPORT int ShowSplash()
{
    try {
        CVitrineApp app(LibraryFolder());
        CPlatformLauncher launcher;
        return RunStartScreen(app, launcher);
    } catch (...) {
        return -1;
    }
}

EDITION_EXPORT int ShowInfo()
{
    try {
        RunInfoBox();
    } catch (...) {
    }
    return 0;
}

EDITION_EXPORT int ShowHelp()
{
    try {
        const CVitrineApp app(LibraryFolder());
        CPlatformLauncher launcher;
        OpenHelpDocument(app.HelpDocumentPath(), launcher);
    } catch (...) {
    }
    return 0;
}

EDITION_EXPORT int EditionString(int id, char* buffer, int bufferSize)
{
    return CopyEditionString(id, buffer, bufferSize);
}

EDITION_EXPORT int EditionIcon(int size, const unsigned char** bytes)
{
    if (!bytes)
        return 0;
    *bytes = nullptr;
    if (size == kLargeIconSize) {
        *bytes = kProgramIcon32Png;
        return kProgramIcon32PngSize;
    }
    if (size == kSmallIconSize) {
        *bytes = kProgramIcon16Png;
        return kProgramIcon16PngSize;
    }
    return 0;
}
