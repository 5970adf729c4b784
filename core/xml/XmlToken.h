#pragma once

#include <string>
#include <string_view>

// The scanner of the XML parser: one token at a time over a document text. Offsets are byte offsets into
// the text, which reads as zero-terminated: every offset at or past its end holds '\0'.
struct XmlToken {
    XmlToken(std::string_view text, int next) : Next(next), Text(text) {}

    int Begin = 0;       // first character of the token
    int End = -1;        // last character, inclusive; End < Begin for an empty quoted string
    int Next = 0;        // where the next scan starts
    std::string_view Text;
    bool Quoted = false; // a quoted string; Begin and End exclude the quotes

    // Scans the next token from Next; false at the end of the text.
    bool NextToken();
    // The token's characters (empty when End < Begin).
    std::string_view TokenText() const;
    // The token is exactly the one unquoted character c.
    bool Is(char c) const;
    // Tag and attribute names: the token's characters begin the given name, and the name ends right after
    // them or goes on with a blank, '=', '/' or '['. Case-sensitive.
    bool MatchesName(std::string_view name) const;

    char At(int offset) const;
};
