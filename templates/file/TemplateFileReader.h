#pragma once

#include "templates/file/TemplateFileContent.h"

#include <cstddef>
#include <functional>

namespace platform {
class IniFile;
}

// What section GENERAL of a template file says about its kind and version.
struct TemplateHeader {
    bool idMatches = false;      // ID is "Template280404", ignoring case
    bool versionMatches = false; // Version is 1
};

// Asked when the ID or the version is not the expected one: true reads the file anyway. The designer asks
// about each separately, the main program asks once.
using AcceptTemplateHeader = std::function<bool(const TemplateHeader&)>;

// A damaged file can name counts far beyond anything a template holds, and every missing section below a
// count reads as an element of defaults. The elements made of defaults are cut to this many for the font
// table and as many for all fields, columns, rows and row elements of one file together. The missing
// sections that lie before a present one come first, list by list in the file's order (fields of the first
// page, of the following pages, columns, rows, then each row's texts and lines); those beyond a list's last
// present section take what they leave. So a present section is dropped only when the missing sections
// before it, with those before the present sections of the earlier lists, exceed the budget; its list then
// ends before it.
inline constexpr std::size_t MaxTemplateDefaultElements = 10000;

// Reads a template file into the content with the defaults of missing keys and sections. The font table,
// the fields, the columns and the rows are emptied first; sheet size and work areas keep their values until
// the file's are read. False, with those lists empty, when the header check refuses the file. A file that
// does not exist reads as one without keys; callers check existence first.
bool ReadTemplateFile(const platform::IniFile& file, TemplateFileContent& content,
                      const AcceptTemplateHeader& acceptHeader);
