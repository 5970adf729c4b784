/*
 * Splits a semicolon-separated line into the public Fields vector and reads fields back by index,
 * either as text or as a leading number. Indexes outside the fields give empty text or 0 rather
 * than failing.
 */
#include "core/numbering/FieldSplitter.h"

#include "platform/Numbers.h"

void CFieldSplitter::Split(std::string_view text)
{
    // Clearing first makes a second Split replace the fields instead of adding to them.
    Fields.clear();
    for (;;) {
        const std::size_t end = text.find(';');
        Fields.emplace_back(text.substr(0, end));
        // The piece after the last ';' takes the rest of the text (substr to npos) and ends the
        // loop, so "a;" yields "a" and then "".
        if (end == std::string_view::npos)
            return;
        text.remove_prefix(end + 1);
    }
}

std::string CFieldSplitter::GetString(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= Fields.size())
        return {};
    return Fields[static_cast<std::size_t>(index)];
}

int CFieldSplitter::GetNumber(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= Fields.size())
        return 0;
    return platform::ParseInt(Fields[static_cast<std::size_t>(index)]);
}
