#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace combination {

// Finds an article by one of its keys (the number or the second key) in constant time. Keys are compared
// without trailing white space and ignoring case; the first article in table order wins. The index keeps
// only a hash per article in an open-addressed table and reads the key again to confirm a match, so
// building it allocates no texts.
//
// ReadKey is a callable int index -> std::optional<std::string_view>: the key of that article, nullopt when
// it cannot be read.
class CArticleKeyIndex {
public:
    void Clear() { m_slots.clear(); }

    template <typename ReadKey>
    void Build(int count, ReadKey readKey)
    {
        m_slots.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * static_cast<std::size_t>(count))), Slot{});
        // Entered in table order, so that along a probe sequence equal keys stand in table order too.
        for (int index = 0; index < count; ++index)
            if (const std::optional<std::string_view> key = readKey(index)) {
                const std::uint64_t hash = Hash(*key);
                std::size_t at = First(hash);
                while (m_slots[at].Index >= 0)
                    at = Next(at);
                m_slots[at] = Slot{hash, index};
            }
    }

    // The first index whose key matches; -1 when none.
    template <typename ReadKey>
    int Find(std::string_view key, ReadKey readKey) const
    {
        if (m_slots.empty())
            return -1;
        const std::uint64_t hash = Hash(key);
        for (std::size_t at = First(hash); m_slots[at].Index >= 0; at = Next(at))
            if (m_slots[at].Hash == hash)
                if (const std::optional<std::string_view> candidate = readKey(m_slots[at].Index);
                    candidate && Same(*candidate, key))
                    return m_slots[at].Index;
        return -1;
    }

    // Whether two keys are the same: without trailing white space, ignoring case.
    static bool Same(std::string_view a, std::string_view b);

private:
    struct Slot {
        std::uint64_t Hash = 0;
        int Index = -1; // -1: empty
    };

    static std::uint64_t Hash(std::string_view key);
    std::size_t First(std::uint64_t hash) const { return static_cast<std::size_t>(hash) & (m_slots.size() - 1); }
    std::size_t Next(std::size_t at) const { return (at + 1) & (m_slots.size() - 1); }

    std::vector<Slot> m_slots; // a power of two, at least twice the articles: never full
};

// The text without trailing white space (blank, tab, line feed, vertical tab, form feed, carriage return).
std::string_view TrimTrailingSpace(std::string_view text);

} // namespace combination
