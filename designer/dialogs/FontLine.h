#pragma once

#include "templates/file/LogFont.h"

#include <string>

// A font as the dialogs show it: face name and size, then ",F" for bold, ",U" for underlined and ",I" for
// italic ("Arial 10,F,I"). Windows-1252.
std::string FontLine(const LogFont& font);
// The marks alone (",F,U,I" or less).
std::string FontMarks(const LogFont& font);
