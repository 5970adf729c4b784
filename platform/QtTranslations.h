#pragma once

#include "platform/Export.h"

// Qt's own texts in German, for ui code and the programs' entry points.
namespace platform {

// Installs Qt's German translations (Debian qt6-translations-l10n) and makes German the default locale, so
// that the standard dialogs and buttons (file, print and message boxes) speak German whatever the user's
// locale is. Call once after the QApplication exists; false when the translations are not installed.
PLATFORM_API bool LoadGermanQtTranslations();

} // namespace platform
