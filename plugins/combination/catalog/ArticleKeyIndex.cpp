/*
 * Supplies the trimming, comparison and hash that CArticleKeyIndex's Build and Find use. Find
 * compares only keys whose hashes match, so Hash and Same must agree on equality: both drop
 * trailing white space and fold case alike.
 */
#include "plugins/combination/catalog/ArticleKeyIndex.h"

#include "platform/CodePage.h"

#include <array>

namespace combination {
namespace {

// The case folding of every Windows-1252 byte, looked up once.
const std::array<unsigned char, 256>& Folding()
{
    // Built once on first call, one ToLowerAnsi result per byte, so hashing folds each byte with a
    // table lookup.
    static const std::array<unsigned char, 256> folding = [] {
        std::array<unsigned char, 256> table{};
        for (int c = 0; c < 256; ++c)
            table[static_cast<std::size_t>(c)] =
                static_cast<unsigned char>(platform::ToLowerAnsi(static_cast<char>(c)));
        return table;
    }();
    return folding;
}

} // namespace

std::string_view TrimTrailingSpace(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(" \t\n\v\f\r");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

bool CArticleKeyIndex::Same(std::string_view a, std::string_view b)
{
    return platform::EqualsNoCase(TrimTrailingSpace(a), TrimTrailingSpace(b));
}

std::uint64_t CArticleKeyIndex::Hash(std::string_view key)
{
    // FNV-1a over the folded bytes of the trimmed key.
    const std::array<unsigned char, 256>& folding = Folding();
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : TrimTrailingSpace(key)) {
        hash ^= folding[static_cast<unsigned char>(c)];
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace combination
