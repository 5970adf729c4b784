/*
 * Splits a start-screen attribute into its ';'-separated pieces and gives them as text or
 * integers, noting whether the whole text starts with '#' or '%'.
 */
#include "edition/StringTokenizer.h"

#include "platform/Numbers.h"

void CStringTokenizer::Split(std::string_view text)
{
    m_tokens.clear();
    // The flags look at the first character of the whole text, not of each piece.
    m_startsWithHash = !text.empty() && text.front() == '#';
    m_startsWithPercent = !text.empty() && text.front() == '%';
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find(';', begin);
        // "a;;b;" gives "a", "", "b" and ""; an empty text gives one empty piece, so the count is
        // never zero.
        m_tokens.emplace_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos)
            return;
        begin = end + 1;
    }
}

std::string CStringTokenizer::GetToken(int index) const
{
    if (index < 0 || index >= GetCount())
        return {};
    return m_tokens[static_cast<std::size_t>(index)];
}

int CStringTokenizer::GetInt(int index, int defaultValue) const
{
    const std::string token = GetToken(index);
    // An empty piece takes the default, as an out-of-range index does.
    if (token.empty())
        return defaultValue;
    return platform::ParseInt(token);
}
