#pragma once

#include <string_view>

// Whether the next read of a text written as a profile value gives another text. The profile functions trim
// blanks and tabs around a value and strip one pair of enclosing quotes on every read, as Windows' do, so a
// quoted text, or one that a read buffer cut to end in a blank, changes on each save: for such texts no save
// is a fixed point.
inline bool ChangedByTheNextRead(std::string_view written)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (!written.empty() && (blank(written.front()) || blank(written.back())))
        return true;
    return written.size() >= 2 && (written.front() == '"' || written.front() == '\'') &&
           written.back() == written.front();
}
