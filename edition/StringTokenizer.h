#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits a ';'-separated list of a start-screen attribute into its pieces.
class CStringTokenizer {
public:
    // The pieces between ';' characters in order; empty pieces count, a text without ';' is one piece.
    void Split(std::string_view text);

    int GetCount() const { return static_cast<int>(m_tokens.size()); }
    // The piece, or the empty text when the index is out of range.
    std::string GetToken(int index) const;
    // The piece as an integer, or the default when the index is out of range or the piece is empty.
    int GetInt(int index, int defaultValue) const;

    bool StartsWithHash() const { return m_startsWithHash; }
    bool StartsWithPercent() const { return m_startsWithPercent; }

private:
    std::vector<std::string> m_tokens;
    bool m_startsWithHash = false;
    bool m_startsWithPercent = false;
};
