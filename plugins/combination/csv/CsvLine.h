#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One line of a semicolon-separated text file: its fields, a cursor for reading them in turn, and the
// marks that its first character sets ("#" comment, "$").
class CCsvLine {
public:
    // Splits at every ";": the pieces between separators are the fields, the rest after the last ";" (maybe
    // empty) is the last one. An empty line gives one empty field. Returns 1.
    int Parse(std::string_view line);

    // Field i; empty when i is out of range.
    std::string GetString(std::size_t i) const;
    // The decimal value of field i as atoi reads it: leading blanks, an optional sign, digits up to the
    // first other character; 0 when nothing valid is there or i is out of range.
    int GetInt(std::size_t i) const;
    // GetInt of the field at the cursor; the cursor moves on, also past an empty field.
    int GetNextInt();

    std::size_t GetCount() const { return m_fields.size(); }
    bool IsComment() const { return m_comment; }
    bool IsDollar() const { return m_dollar; }

private:
    std::vector<std::string> m_fields;
    std::size_t m_cursor = 0;
    bool m_comment = false;
    bool m_dollar = false;
};
