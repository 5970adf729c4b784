#pragma once

#include "platform/Export.h"

class QApplication;
class QWidget;

namespace platform {

// The width that a dialog needs for its whole title in the title bar: the title in the bold form of the title
// bar's font, the window's icon and its three frame buttons, at most the screen's width. 0 for a window that shows no title bar and
// for message boxes, which size themselves for their titles.
PLATFORM_API int TitleBarWidth(const QWidget& window);

// Every dialog of the application is kept at least TitleBarWidth wide, as wide as its contents need and as wide
// as the minimum width that it sets itself, from when it is shown, so that no title bar cuts its title.
PLATFORM_API void FitDialogsToTheirTitles(QApplication& application);

} // namespace platform
