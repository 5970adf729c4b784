#pragma once

#include <string>
#include <string_view>
#include <vector>

class CXmlParser;

// What the room plan and the import settings share: a section "content" that starts with a "header" naming
// the program that wrote the file.

// Parses the text and moves to the header inside "content"; false, after a message, when either is missing.
bool FindContentHeader(CXmlParser& xml, std::string_view text);

// The header's values of the attributes, in their order.
std::vector<std::string> HeaderValues(const CXmlParser& xml, const std::vector<const char*>& attributes);
// Whether every value equals the expected one of its place, ignoring case.
bool HeaderMatches(const std::vector<std::string>& values, const std::vector<const char*>& expected);
// Asks whether to import a file whose header differs (Yes/No); true for Yes.
bool AskImportAnyway(const std::string& question);
