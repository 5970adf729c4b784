#pragma once

#include "templates/file/TemplateFileContent.h"

#include <filesystem>
#include <string>
#include <string_view>

// Writes the content into the template file at the path and saves it atomically. Keys of other sections
// stay, among them the sections of an earlier save beyond the new counts, which every reader ignores.
// Each FontNr must name an entry of content.Fonts. False when the file could not be written; the old file
// then stays as it was.
bool WriteTemplateFile(const std::filesystem::path& path, const TemplateFileContent& content);

// A file value holds one line: line breaks typed into a text become "#BR#", the placeholder that prints one.
std::string TemplateValueLine(std::string_view text);
