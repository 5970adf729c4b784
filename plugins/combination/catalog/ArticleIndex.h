#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace combination {

// Finds articles by number or by second key in constant time: keys are compared without trailing white
// space and ignoring case, and the first article entered under a key wins.
class CArticleIndex {
public:
    void Clear();
    void Reserve(std::size_t count);
    void AddNumber(int index, std::string_view articleNr);
    void AddEan(int index, std::string_view ean);

    // The index entered under the key; -1 when none.
    int FindNumber(std::string_view articleNr) const { return Find(m_numbers, articleNr); }
    int FindEan(std::string_view ean) const { return Find(m_eans, ean); }

    // The form in which keys are compared.
    static std::string Key(std::string_view text);

private:
    static int Find(const std::unordered_map<std::string, int>& map, std::string_view key);

    std::unordered_map<std::string, int> m_numbers;
    std::unordered_map<std::string, int> m_eans;
};

// The text without trailing white space (blank, tab, line feed, vertical tab, form feed, carriage return).
std::string_view TrimTrailingSpace(std::string_view text);

} // namespace combination
