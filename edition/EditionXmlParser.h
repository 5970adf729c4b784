#pragma once

#include "core/xml/XmlParser.h"

#include <filesystem>
#include <string_view>

// The XML parser with the two operations the start screen needs on top: reading a file and integer
// attributes.
class CEditionXmlParser : public CXmlParser {
public:
    // Reads a UTF-8 or UTF-16LE text file into Windows-1252 text and parses it (the parse result is not
    // kept: a caller finds out by looking for its elements). An empty path shows "No file". False when the
    // file cannot be read.
    bool LoadFile(const std::filesystem::path& path);
    // The attribute of the current element as an integer; 0 when it is absent or no number.
    int GetIntAttribute(std::string_view name) const;
};
