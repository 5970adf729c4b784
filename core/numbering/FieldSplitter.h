#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits a line at ";" into its fields: the numbering dialog's "level;format;start;step;separator", and the
// lines of the combination plug-in's semicolon-separated files.
class CFieldSplitter {
public:
    // The pieces between ';' characters in order; empty pieces count, so a text without ';' gives one field
    // and a trailing ';' an empty last field.
    void Split(std::string_view text);
    // The field, or the empty text for an index outside the fields.
    std::string GetString(int index) const;
    // The field's leading decimal number like atoi; 0 for an index outside the fields or an empty field.
    int GetNumber(int index) const;

    std::vector<std::string> Fields;
};
