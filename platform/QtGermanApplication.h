#pragma once

#include "platform/Export.h"

#include <memory>

class QApplication;

namespace platform {

// The programs' QApplication with Qt's user interface in German whatever the user's locale is: Qt's own texts
// (LoadGermanQtTranslations), German as the default and as Qt's system locale (dates and sizes in the file
// dialogs), file dialogs whose columns fit their contents, and dialogs as wide as their titles need. The C
// library keeps the user's locale except for numbers, which it formats and reads in the "C" locale; the
// environment handed to started programs stays the user's. Call once, in place of constructing the
// QApplication.
PLATFORM_API std::unique_ptr<QApplication> MakeGermanApplication(int& argc, char** argv);

} // namespace platform
