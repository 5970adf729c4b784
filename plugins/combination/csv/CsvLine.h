#pragma once

#include "core/numbering/FieldSplitter.h"

#include <string>
#include <string_view>
#include <vector>

namespace combination {

// Splits one line of the plug-in's semicolon-separated files (article pictures, external price list,
// function-change rules) into fields.
class CCsvLine {
public:
    // Every piece between two ";" is a field, and so is the rest after the last one (possibly empty);
    // an empty line gives one empty field. Returns 1.
    int Parse(std::string_view line);

    // Field i, or an empty text when there is none.
    std::string GetString(int i) const;
    // The decimal value of field i like atoi (blanks, sign, digits); 0 when there is no such field.
    int GetInt(int i) const;
    // GetInt of the field at the cursor; the cursor moves on, also past an empty or missing field.
    int GetNextInt();

    bool IsComment() const { return m_comment; } // the line starts with "#"
    bool IsDollar() const { return m_dollar; }   // the line starts with "$"

private:
    CFieldSplitter m_fields;
    int m_cursor = 0;
    bool m_comment = false;
    bool m_dollar = false;
};

} // namespace combination
