/*
 * Splits a document text into tokens, one per NextToken call. Blanks are skipped; a quoted string
 * comes back without its quotes, a run of characters up to a delimiter forms a name token, and a
 * delimiter alone forms a one-character token. At reads any offset outside the text as '\0', so Is
 * and MatchesName never index past it.
 */
#include "core/xml/XmlToken.h"

namespace {

bool IsWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool EndsToken(char c)
{
    switch (c) {
    case ' ': case '\t': case '\n': case '\r':
    case '<': case '>': case '=': case '\\': case '/': case '?': case '!':
        return true;
    default:
        return false;
    }
}

} // namespace

char XmlToken::At(int offset) const
{
    return offset >= 0 && static_cast<std::size_t>(offset) < Text.size() ? Text[offset] : '\0';
}

bool XmlToken::NextToken()
{
    Quoted = false;
    const int size = static_cast<int>(Text.size());
    int pos = Next;
    while (pos < size && IsWhitespace(Text[pos]))
        ++pos;
    if (pos >= size) {
        Begin = End = Next = size;
        return false;
    }
    const char first = Text[pos];
    // A missing closing quote makes the string run to the end of the text. An empty pair "" gives
    // End = Begin - 1, which TokenText reads as empty.
    if (first == '"' || first == '\'') {
        Quoted = true;
        Begin = pos + 1;
        int close = Begin;
        while (close < size && Text[close] != first)
            ++close;
        End = close - 1;
        Next = close < size ? close + 1 : size;
        return true;
    }
    Begin = pos;
    int scan = pos;
    while (scan < size && !EndsToken(Text[scan]))
        ++scan;
    // The first character is itself a delimiter such as '<' or '=', so it becomes a token of
    // length one.
    if (scan == pos) {
        End = Begin;
        Next = Begin + 1;
    } else {
        End = scan - 1;
        Next = scan;
    }
    return true;
}

std::string_view XmlToken::TokenText() const
{
    if (End < Begin || Begin >= static_cast<int>(Text.size()))
        return {};
    return Text.substr(Begin, End - Begin + 1);
}

bool XmlToken::Is(char c) const
{
    return !Quoted && Begin == End && At(Begin) == c;
}

// Token "abc" matches the name "abc[1]" because '[' follows its three characters, but it does not
// match "abcd". Token "ab" fails against "abc" because 'c' follows.
bool XmlToken::MatchesName(std::string_view name) const
{
    const int length = End - Begin + 1;
    if (length < 0 || static_cast<std::size_t>(length) > name.size())
        return false;
    for (int k = 0; k < length; ++k) {
        if (At(Begin + k) != name[k])
            return false;
    }
    if (static_cast<std::size_t>(length) == name.size())
        return true;
    const char after = name[length];
    return after == ' ' || after == '=' || after == '/' || after == '[';
}
