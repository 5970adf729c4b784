#pragma once

#include <filesystem>

class CPrintTemplate;

// Empties the template and fills it from the form's template file, telling the user what stands in the way:
// false after message 4023 when the file is missing, or when the user refuses a file with a wrong ID or version
// (message 4024, asked once); fonts, fields, columns and rows are then empty, the work areas keep their values.
bool ReadPrintTemplate(CPrintTemplate& printTemplate, const std::filesystem::path& path);
