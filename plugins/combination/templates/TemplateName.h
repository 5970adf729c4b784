#pragma once

#include <string>

namespace platform {
class StringTable;
}

namespace combination {

// Whether the name dialog may take a template's name. The settings file keeps a template as its name, ";"
// and its text, so a name with ";" is refused (message 4052); so is a name of nothing but blanks, whose
// template would come back from the file without its text. A refusal is shown.
bool AcceptTemplateName(const std::string& name, const platform::StringTable& strings);

} // namespace combination
