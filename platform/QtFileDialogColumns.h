#pragma once

#include "platform/Export.h"

class QApplication;

namespace platform {

// Every file dialog of the application sizes the columns of its detail view (name, size, type, date) for their
// contents instead of for English sample texts, and its places list for their names, so that German sizes,
// dates and places are not cut.
PLATFORM_API void FitFileDialogColumnsToContents(QApplication& application);

} // namespace platform
