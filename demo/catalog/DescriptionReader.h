#pragma once

#include "demo/catalog/CatalogDescription.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace democatalog {

// A mistake in a description, with the number of its line.
class DescriptionError : public std::runtime_error {
public:
    DescriptionError(int line, const std::string& message)
        : std::runtime_error("Zeile " + std::to_string(line) + ": " + message)
    {
    }
};

// Reads a catalogue description (UTF-8 text): one entry per line, fields separated by "|", lines indented
// by two more blanks belonging to the entry above, "#" lines and empty lines ignored. demo_catalog.txt
// shows every keyword. Throws DescriptionError.
Description ReadDescription(std::string_view text);

} // namespace democatalog
