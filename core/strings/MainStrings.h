#pragma once

#include "platform/Resources.h"

#include <string>
#include <string_view>

// The main program's string table (ids 4000 and up); the application loads its language module into it.
platform::StringTable& MainStrings();

// The text of an id of the main program's table, Windows-1252.
std::string LoadMainString(int id);
