#pragma once

#include "platform/Export.h"

class QWidget;

namespace platform {

// The window a dialog opens over and is centred on: the dialog that is open now, else the active window,
// else the program's visible main window (before any window was activated, or when the desktop gives none the
// focus); null when there is no window yet.
PLATFORM_API QWidget* DialogParent();

} // namespace platform
